#include "labels/print/CupsPrintSystem.h"

#include "labels/layout/LabelError.h"
#include "labels/print/IppResponse.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/PrinterQueueState.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cups/adminutil.h>

namespace etiketpost::labels {

namespace {

// The print system's answer to an operation that asks for the printers' names only: the full
// descriptions CUPS gives otherwise cost more than printing the label.
IppResponse namesOnly(CupsConnection& server, ipp_op_t operation) {
    static const char* const attributes[] = {"printer-name"};
    ipp_t* request = ippNewRequest(operation);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, attributes);
    IppResponse response(cupsDoRequest(server.get(), request, "/"));
    if (!response)
        server.checkAnswered();
    return response;
}

QStringList printerNames(const IppResponse& response) {
    QStringList names;
    for (ipp_attribute_t* name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME))
        names.append(QString::fromUtf8(ippGetString(name, 0, nullptr)));
    return names;
}

// Where the station asked: the socket, or the host with the port (ServerName may give one of its own).
QString printServerAddress() {
    const QString server = QString::fromUtf8(cupsServer());
    return server.startsWith(u'/') ? server : QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

// libcups gives "Host is down" for any connection it could not make, a refused one too; the host may
// well be up.
QString silenceReason(const QString& cupsReason) {
    if (cupsReason.isEmpty() || cupsReason == QString::fromLocal8Bit(std::strerror(EHOSTDOWN)))
        return texts::noConnection;
    return cupsReason;
}

} // namespace

std::optional<QString> CupsPrintSystem::silence() {
    // Any answer will do, "no default printer" too; only a print system that answers nothing gives none.
    try {
        if (IppResponse(cupsDoRequest(server_.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/")))
            return std::nullopt;
        server_.checkAnswered();
    } catch (const LabelError&) {
        // Not reached within the time-out: CUPS's own reason follows, where it gives one.
    }
    return texts::cupsSilent.arg(printServerAddress(), silenceReason(lastCupsReason()));
}

std::vector<LabelPrinter*> CupsPrintSystem::printers() {
    QStringList names = printerNames(namesOnly(server_, IPP_OP_CUPS_GET_PRINTERS));
    // In the order CUPS itself lists its destinations, by name without regard to case.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    std::erase_if(queues_, [&names](const auto& queue) { return !names.contains(queue.first); });
    std::vector<LabelPrinter*> printers;
    for (const QString& name : names) {
        auto& queue = queues_[name];
        if (!queue)
            queue = std::make_unique<CupsQueue>(server_, name);
        printers.push_back(queue.get());
    }
    return printers;
}

QString CupsPrintSystem::defaultPrinterName() {
    // The user's own default first, as CUPS takes it from LPDEST or PRINTER ("lp" naming none), then the
    // print system's.
    QString chosen = qEnvironmentVariable("LPDEST");
    if (chosen.isEmpty() && qEnvironmentVariable("PRINTER") != QLatin1String("lp"))
        chosen = qEnvironmentVariable("PRINTER");
    if (!chosen.isEmpty())
        return chosen;
    return printerNames(namesOnly(server_, IPP_OP_CUPS_GET_DEFAULT)).value(0);
}

std::optional<QString> CupsPrintSystem::cannotFollowLabels() try {
    // A server that forgets a job once it has ended cannot tell that it printed.
    int count = 0;
    cups_option_t* settings = nullptr;
    // A server that shows its settings to its administrators only leaves it unknown, not wrong.
    if (!cupsAdminGetServerSettings(server_.get(), &count, &settings)) {
        server_.checkAnswered();
        return std::nullopt;
    }
    const char* history = cupsGetOption("PreserveJobHistory", count, settings);
    const bool kept = !history || (qstricmp(history, "no") != 0 && qstricmp(history, "off") != 0 &&
                                   qstricmp(history, "false") != 0);
    cupsFreeOptions(count, settings);
    if (kept)
        return std::nullopt;
    return texts::noJobHistory.arg(QString::fromUtf8(cupsServer()));
} catch (const LabelError&) {
    return server_.silentText();
}

} // namespace etiketpost::labels
