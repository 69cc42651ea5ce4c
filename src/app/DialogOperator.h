#pragma once

#include "engine/Operator.h"

class QWidget;
namespace etiketpost::ui {
class TfAlarm;
class TfSelectKunde;
} // namespace etiketpost::ui

namespace etiketpost::app {

// The operator as the station meets them: modal message boxes over the main window, the Retry/Cancel
// question, the alarm dialog and the customer-number prompt.
class DialogOperator : public engine::Operator {
public:
    DialogOperator(QWidget& mainWindow, ui::TfAlarm& alarm, ui::TfSelectKunde& customerPrompt);

    void showMessage(const QString& text) override;
    bool askRetry(const QString& caption, const QString& text) override;
    // No is the default, so that a scan's Enter never cancels a label by mistake.
    bool askYesNo(const QString& text) override;
    void showAlarm(const QString& text, bool sound) override;
    // "Flere etiketter - tryk ENTER for at udskrive næste", closed with Enter.
    void pauseBetweenLabels() override;
    QString askCustomerNumber() override;

private:
    QWidget& mainWindow_;
    ui::TfAlarm& alarm_;
    ui::TfSelectKunde& customerPrompt_;
};

} // namespace etiketpost::app
