#include "ui/TfTest.h"

#include "ui/NamedControls.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace etiketpost::ui {

TfTest::TfTest(QWidget* parent)
    : QWidget(parent, Qt::Window), Memo1(makeUncaptioned<QPlainTextEdit>(this, QStringLiteral("Memo1"))),
      Memo2(makeUncaptioned<QPlainTextEdit>(this, QStringLiteral("Memo2"))),
      Button1(makeButton(this, QStringLiteral("Button1"), QStringLiteral("Vis"))) {
    setObjectName(QStringLiteral("fTest"));
    setWindowTitle(QStringLiteral("fTest"));
    resize(480, 320);
    connect(Button1, &QPushButton::clicked, this, &TfTest::Button1Click);

    auto* memos = new QHBoxLayout;
    memos->addWidget(Memo1);
    memos->addWidget(Memo2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(memos);
    layout->addWidget(Button1, 0, Qt::AlignLeft);
}

void TfTest::Button1Click() {
    const QTextCursor caret = Memo1->textCursor();
    Memo2->appendPlainText(QStringLiteral("%1, %2").arg(caret.positionInBlock()).arg(caret.blockNumber()));
}

} // namespace etiketpost::ui
