#include "ui/RecordNavigator.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace etiketpost::ui {

namespace {

struct NavigatorButton {
    RecordNavigator::Action action;
    const char* name;
    QStyle::StandardPixmap icon;
    const char* hint; // UTF-8
};

constexpr NavigatorButton buttons[] = {
    {RecordNavigator::Action::First, "nbFirst", QStyle::SP_MediaSkipBackward, "Første linie"},
    {RecordNavigator::Action::Prior, "nbPrior", QStyle::SP_MediaSeekBackward, "Forrige linie"},
    {RecordNavigator::Action::Next, "nbNext", QStyle::SP_MediaSeekForward, "Næste linie"},
    {RecordNavigator::Action::Last, "nbLast", QStyle::SP_MediaSkipForward, "Sidste linie"},
    {RecordNavigator::Action::Delete, "nbDelete", QStyle::SP_DialogDiscardButton, "Slet linien"},
    {RecordNavigator::Action::Post, "nbPost", QStyle::SP_DialogApplyButton, "Gem ændringer"},
    {RecordNavigator::Action::Cancel, "nbCancel", QStyle::SP_DialogCancelButton, "Fortryd ændringer"},
    {RecordNavigator::Action::Refresh, "nbRefresh", QStyle::SP_BrowserReload, "Hent linierne igen"},
};

} // namespace

RecordNavigator::RecordNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const NavigatorButton& button : buttons) {
        auto* tool = new QToolButton(this);
        tool->setObjectName(QString::fromLatin1(button.name));
        tool->setIcon(style()->standardIcon(button.icon));
        tool->setToolTip(QString::fromUtf8(button.hint));
        tool->setAccessibleName(QString::fromUtf8(button.hint));
        connect(tool, &QToolButton::clicked, this,
                [this, action = button.action] { emit triggered(action); });
        layout->addWidget(tool);
    }
    layout->addStretch();
}

} // namespace etiketpost::ui
