#pragma once

#include "labels/print/PrinterKinds.h"

namespace etiketpost::labels {

// Every back end this build has, registered by kind name and role: the one place a new kind is added.
PrinterKinds standardPrinterKinds();

// The kinds a station uses, in list order, on this platform: the platform's print system ("cups" where
// it is CUPS, else "spooler"; `spooler` asks for Qt's printer, the Windows route, where CUPS is too),
// then the kinds that add printers of their own.
QStringList printerKindsInUse(bool spooler = false);

} // namespace etiketpost::labels
