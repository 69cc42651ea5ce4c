#include "labels/print/CupsPaperTray.h"

#include <QByteArrayList>

namespace etiketpost::labels {

QByteArray firstPaperTrayOf(http_t* server, cups_dest_t* dest, cups_dinfo_t* info) {
    ipp_attribute_t* sources = cupsFindDestSupported(server, dest, info, "media-source");
    QByteArrayList trays;
    for (int i = 0; sources && i < ippGetCount(sources); ++i)
        if (const QByteArray source = ippGetString(sources, i, nullptr); source.startsWith("tray-"))
            trays << source;
    if (trays.contains("tray-1"))
        return "tray-1";
    return trays.isEmpty() ? QByteArray() : trays.first();
}

} // namespace etiketpost::labels
