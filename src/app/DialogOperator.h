#pragma once

#include "Operator.h"

class QWidget;
class TfAlarm;
class TfSelectKunde;

// The operator as the station meets them: modal message boxes over the main window, the Retry/Cancel
// question, the alarm dialog and the customer-number prompt.
class DialogOperator : public Operator {
public:
    DialogOperator(QWidget& mainWindow, TfAlarm& alarm, TfSelectKunde& customerPrompt);

    void showMessage(const QString& text) override;
    bool askRetry(const QString& caption, const QString& text) override;
    void showAlarm(const QString& text, bool sound) override;
    // "Flere etiketter - tryk ENTER for at udskrive næste", closed with Enter.
    void pauseBetweenLabels() override;
    QString askCustomerNumber() override;

private:
    QWidget& mainWindow_;
    TfAlarm& alarm_;
    TfSelectKunde& customerPrompt_;
};
