#include "app/DialogOperator.h"

#include "app/OperatorTexts.h"
#include "ui/TfAlarm.h"
#include "ui/TfSelectKunde.h"

#include <QApplication>
#include <QMessageBox>

namespace etiketpost::app {

DialogOperator::DialogOperator(ui::TfAlarm& alarm, ui::TfSelectKunde& customerPrompt)
    : alarm_(alarm), customerPrompt_(customerPrompt) {}

void DialogOperator::showMessage(const QString& text) {
    showMessage(text, {});
}

void DialogOperator::showMessage(const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::NoIcon, texts::messageCaption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setDetailedText(details);
    box.exec();
}

bool DialogOperator::askRetry(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Retry | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Retry);
    return box.exec() == QMessageBox::Retry;
}

bool DialogOperator::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, texts::messageCaption, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void DialogOperator::showAlarm(const QString& text, bool sound) {
    alarm_.ShowAlarm(text, sound);
}

void DialogOperator::pauseBetweenLabels() {
    showMessage(texts::pauseBetweenLabels);
}

QString DialogOperator::askCustomerNumber() {
    return customerPrompt_.AskCustomerNumber();
}

bool DialogOperator::keepWaitingForEmptyField(qint64 waitedMs) {
    return waitBox_.keepWaiting(waitedMs);
}

void DialogOperator::emptyFieldWaitOver() {
    waitBox_.close();
}

} // namespace etiketpost::app
