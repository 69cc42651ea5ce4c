#pragma once

#include <QString>
#include <cups/cups.h>

namespace etiketpost::labels {

// Raises a LabelError, before a label joins them, when the queue's labels would only pile up: the queue
// is stopped, or more than a few labels wait and the first of them gets nowhere (it is held, or has
// waited or been printing for longer than a label takes). The message gives CUPS's own reason where it
// has one.
void refuseWhenLabelsPileUp(const QString& printerName, const cups_dest_t* dest);

} // namespace etiketpost::labels
