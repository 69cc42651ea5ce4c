#pragma once

#include "labels/PrinterList.h"
#include "labels/PrinterMenuItems.h"
#include "labels/StoredPrinterChoice.h"

#include <QString>

// Every label kind to the one queue, in the printer choices the station reads now. True when the print
// system has that queue.
inline bool printLabelsOn(const QString& queue) {
    const QStringList printers = etiketpost::labels::currentPrinterList().names;
    if (!printers.contains(queue))
        return false;
    for (const etiketpost::labels::PrinterMenuItem& kind : etiketpost::labels::printerMenuItems())
        etiketpost::labels::storePrinterPosition(kind.valueName, static_cast<int>(printers.indexOf(queue)));
    return true;
}
