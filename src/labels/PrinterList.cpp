#include "PrinterList.h"

#ifdef ETK_WITH_CUPS
#include <cups/cups.h>
#else
#include <QPrinterInfo>
#endif

#ifdef ETK_WITH_CUPS

namespace {

// Named as Qt's print support names CUPS destinations, so the names open the same printers.
QString destinationName(const cups_dest_t& dest) {
    QString name = QString::fromLocal8Bit(dest.name);
    if (dest.instance)
        name += QLatin1Char('/') + QString::fromLocal8Bit(dest.instance);
    return name;
}

} // namespace

// Qt asks CUPS for the destinations once for the names and again for the default; one request
// gives both, in the same order.
PrinterList currentPrinterList() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    PrinterList list;
    list.names.reserve(count);
    for (int i = 0; i < count; ++i) {
        list.names.append(destinationName(dests[i]));
        if (dests[i].is_default && list.defaultName.isEmpty())
            list.defaultName = list.names.last();
    }
    cupsFreeDests(count, dests);
    return list;
}

#else

PrinterList currentPrinterList() {
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

#endif
