#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace etiketpost::labels {

// The printer chosen for each label kind: its 0-based position in the system's printer list, kept per
// user under VKS/Labelprint in the platform's native settings (on Windows the registry key
// HKEY_CURRENT_USER\Software\VKS\Labelprint). The position is not corrected when printers come or go.

// The stored position; none when the value is missing or is not an integer.
std::optional<int> storedPrinterPosition(const QString& valueName);

// Stores the position (-1: no printer chosen); false when the settings cannot be written.
bool storePrinterPosition(const QString& valueName, int position);

// The entry the printer dialog selects when it opens: the stored position, else the second printer;
// a position past the end of the list also gives the second printer. -1 selects nothing, as does a
// position equal to the number of printers.
int preselectedPrinterPosition(std::optional<int> stored, int printerCount);

// The printer a label kind prints on: the position stored for it in the printer list, or the default
// printer when none is stored.
struct PrinterChoice {
    QString valueName;   // the label kind's stored value
    int index = -1;      // position in the printer list; -1: the default printer
    QString printerName; // empty when the index names no printer
};

// The printer stored under valueName (a missing or non-integer value means the default printer).
PrinterChoice storedPrinterChoice(const QString& valueName, const QStringList& printers,
                                  const QString& defaultPrinter);

// Empty when the choice names a printer; otherwise why a label of its kind cannot print, and which
// command of the menu "Filer" mends it.
QString printerChoiceProblem(const PrinterChoice& choice, const QStringList& printers);

} // namespace etiketpost::labels
