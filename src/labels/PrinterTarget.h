#pragma once

#include <QString>
#include <QStringList>

namespace etiketpost::labels {

// The printer a label kind prints on: the position stored for it in the printer list, or the default
// printer when none is stored.
struct PrinterTarget {
    QString valueName;   // the label kind's stored value
    int index = -1;      // position in the printer list; -1: the default printer
    QString printerName; // empty when the index names no printer
};

// The printer stored under valueName (a missing or non-integer value means the default printer).
PrinterTarget storedPrinterTarget(const QString& valueName, const QStringList& printers,
                                  const QString& defaultPrinter);

// Empty when the target names a printer; otherwise why a label of its kind cannot print, and which
// command of the menu "Filer" mends it.
QString printerTargetProblem(const PrinterTarget& target, const QStringList& printers);

} // namespace etiketpost::labels
