#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace etiketpost::ui {

// Asks for the customer number of a copy that has no order to read it from. The last number
// typed stays in the field and is offered again next time.
class TfSelectKunde : public QDialog {
    Q_OBJECT
public:
    explicit TfSelectKunde(QWidget* parent = nullptr);

    // Shows the prompt modally and returns the field's text, however the prompt was closed.
    QString AskCustomerNumber();

private:
    QLabel* Label1;
    QLineEdit* eKundeNr;
    QPushButton* bOk;
};

} // namespace etiketpost::ui
