#pragma once

#include <QByteArray>
#include <cups/cups.h>

namespace etiketpost::labels {

// The printer's first paper tray as the print system names it ("tray-1", else the first "tray-…" it
// offers), for layouts that print from the first tray; empty for a printer that offers no trays,
// which then prints as it is set up.
QByteArray firstPaperTrayOf(http_t* server, cups_dest_t* dest, cups_dinfo_t* info);

} // namespace etiketpost::labels
