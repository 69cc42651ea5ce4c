#include "labels/print/PrinterList.h"

#ifdef ETK_WITH_CUPS
#include "labels/print/IppResponse.h"
#include "labels/print/PrintServer.h"

#include <algorithm>
#else
#include <QPrinterInfo>
#endif

#ifdef ETK_WITH_CUPS

namespace etiketpost::labels {

namespace {

// The print system's answer to an operation that asks for the printers' names only: the full
// descriptions CUPS gives otherwise cost more than printing the label.
IppResponse namesOnly(ipp_op_t operation) {
    static const char* const attributes[] = {"printer-name"};
    ipp_t* request = ippNewRequest(operation);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                  attributes);
    IppResponse response(cupsDoRequest(printServer(), request, "/"));
    if (!response)
        checkPrintServerAnswered();
    return response;
}

QStringList printerNames(const IppResponse& response) {
    QStringList names;
    for (ipp_attribute_t* name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME))
        names.append(QString::fromUtf8(ippGetString(name, 0, nullptr)));
    return names;
}

// The user's own default first, as CUPS takes it from LPDEST or PRINTER ("lp" naming none), then the
// print system's.
QString defaultPrinterName() {
    QString chosen = qEnvironmentVariable("LPDEST");
    if (chosen.isEmpty() && qEnvironmentVariable("PRINTER") != QLatin1String("lp"))
        chosen = qEnvironmentVariable("PRINTER");
    if (!chosen.isEmpty())
        return chosen;
    return printerNames(namesOnly(IPP_OP_CUPS_GET_DEFAULT)).value(0);
}

} // namespace

PrinterList currentPrinterList() {
    PrinterList list;
    list.names = printerNames(namesOnly(IPP_OP_CUPS_GET_PRINTERS));
    // In the order CUPS itself lists its destinations, by name without regard to case.
    std::sort(list.names.begin(), list.names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // A default that is not among the printers is none, as CUPS lists it.
    if (const QString defaultName = defaultPrinterName(); list.names.contains(defaultName))
        list.defaultName = defaultName;
    return list;
}

#else

PrinterList currentPrinterList() {
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

#endif

} // namespace etiketpost::labels
