#pragma once

#include "labels/print/Printers.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

namespace etiketpost::labels {

// The printer dialog: the operator picks the printer of one label kind from the system's printers.
// Only the selected position counts; OK stores it under the kind's value, "Afbryd" stores nothing. It
// reads the printer list through printers of its own.
class TfPrintervalg : public QDialog {
    Q_OBJECT

public:
    explicit TfPrintervalg(const PrinterKindSettings& printers = {}, QWidget* parent = nullptr);

    // Shows the dialog modally for the label kind stored under valueName.
    int ChoosePrinter(const QString& valueName);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void storeChoice();

    QComboBox* cPrinter;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QString registryValueName_;
    Printers printers_;
};

} // namespace etiketpost::labels
