#include "app/EmptyFieldWaitBox.h"

#include "app/OperatorTexts.h"
#include "engine/OperatorTexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace etiketpost::app {

namespace {

// A tag taken out at once needs no box.
constexpr qint64 boxAfterMs = 3000;

} // namespace

EmptyFieldWaitBox::EmptyFieldWaitBox() = default;

EmptyFieldWaitBox::~EmptyFieldWaitBox() = default;

bool EmptyFieldWaitBox::keepWaiting(qint64 waitedMs) {
    if (!box_ && waitedMs >= boxAfterMs) {
        box_ = std::make_unique<QMessageBox>(QMessageBox::Information, texts::messageCaption,
                                             engine::texts::removeTag, QMessageBox::NoButton,
                                             QApplication::activeWindow());
        box_->setObjectName(QStringLiteral("EmptyFieldWait"));
        box_->setInformativeText(texts::emptyFieldWait);
        box_->setEscapeButton(box_->addButton(texts::giveUp, QMessageBox::RejectRole));
        box_->setWindowModality(Qt::ApplicationModal);
        QObject::connect(box_.get(), &QMessageBox::finished, box_.get(), [this] { givenUp_ = true; });
        box_->show();
    }
    // The keys and clicks the wait held back reach the box; the rest of the station is blocked by it.
    if (box_)
        QCoreApplication::processEvents();
    return !givenUp_;
}

void EmptyFieldWaitBox::close() {
    if (box_) {
        box_->disconnect();
        box_.reset();
    }
    givenUp_ = false;
}

} // namespace etiketpost::app
