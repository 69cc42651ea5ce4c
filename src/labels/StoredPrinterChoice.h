#pragma once

#include <QString>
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

} // namespace etiketpost::labels
