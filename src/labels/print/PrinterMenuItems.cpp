#include "labels/print/PrinterMenuItems.h"

namespace etiketpost::labels {

const QList<PrinterMenuItem>& printerMenuItems() {
    static const QList<PrinterMenuItem> items{
        {QStringLiteral("Vælg printer til alm label"), QStringLiteral("EtiketpostPrinter")},
        {QStringLiteral("Vælg printer til label med alarm"), QStringLiteral("EtiketpostMedAlarmPrinter")},
        {QStringLiteral("Vælg printer til stor RFID label"), QStringLiteral("EtiketpostPrinter_rfid_stor")},
        {QStringLiteral("Vælg printer til lille RFID label uden skillestreg"),
         QStringLiteral("EtiketpostPrinter_rfid_lille_uden")},
        {QStringLiteral("Vælg printer til lille RFID label med skillestreg"),
         QStringLiteral("EtiketpostPrinter_rfid_lille")},
    };
    return items;
}

QString printerMenuCaption(const QString& valueName) {
    for (const PrinterMenuItem& item : printerMenuItems())
        if (item.valueName == valueName)
            return item.caption;
    return valueName;
}

} // namespace etiketpost::labels
