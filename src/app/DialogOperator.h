#pragma once

#include "app/EmptyFieldWaitBox.h"
#include "engine/Operator.h"

namespace etiketpost::ui {
class TfAlarm;
class TfSelectKunde;
} // namespace etiketpost::ui

namespace etiketpost::app {

// The operator as the station meets them: modal message boxes over the window they work in, the
// Retry/Cancel question, the alarm dialog, the customer-number prompt and the box that gives up a wait
// for an empty reader field.
class DialogOperator : public engine::Operator {
public:
    DialogOperator(ui::TfAlarm& alarm, ui::TfSelectKunde& customerPrompt);

    void showMessage(const QString& text) override;
    void showMessage(const QString& text, const QString& details) override;
    bool askRetry(const QString& caption, const QString& text) override;
    // No is the default, so that a scan's Enter never cancels a label by mistake.
    bool askYesNo(const QString& text) override;
    void showAlarm(const QString& text, bool sound) override;
    // "Flere etiketter - tryk ENTER for at udskrive næste", closed with Enter.
    void pauseBetweenLabels() override;
    QString askCustomerNumber() override;
    // After a few seconds a box offers to give the wait up.
    bool keepWaitingForEmptyField(qint64 waitedMs) override;
    void emptyFieldWaitOver() override;

private:
    ui::TfAlarm& alarm_;
    ui::TfSelectKunde& customerPrompt_;
    EmptyFieldWaitBox waitBox_;
};

} // namespace etiketpost::app
