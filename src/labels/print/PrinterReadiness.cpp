#include "labels/print/PrinterReadiness.h"

#ifdef ETK_WITH_CUPS
#include "labels/layout/LabelError.h"
#include "labels/print/IppResponse.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/PrintServer.h"
#include "labels/print/PrinterQueueState.h"

#include <cerrno>
#include <cstring>
#include <memory>
#else
#include <QPrinterInfo>
#endif

namespace etiketpost::labels {

#ifdef ETK_WITH_CUPS

namespace {

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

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

std::optional<QString> printSystemSilence() {
    // Any answer will do, "no default printer" too; only a print system that answers nothing gives none.
    try {
        if (IppResponse(cupsDoRequest(printServer(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/")))
            return std::nullopt;
        checkPrintServerAnswered();
    } catch (const LabelError&) {
        // Not reached within the time-out: CUPS's own reason follows, where it gives one.
    }
    return texts::cupsSilent.arg(printServerAddress(), silenceReason(lastCupsReason()));
}

PrinterReadiness printerReadiness(const QString& printerName) {
    const std::unique_ptr<cups_dest_t, DestDeleter> dest(
        cupsGetNamedDest(printServer(), printerName.toUtf8().constData(), nullptr));
    if (!dest)
        return {false, false, lastCupsReason()};
    const QueueState queue = queueState(dest.get());
    return {queue.state == IPP_PSTATE_STOPPED, queue.acceptingJobs, reasonOf(queue)};
}

#else

std::optional<QString> printSystemSilence() {
    return std::nullopt;
}

PrinterReadiness printerReadiness(const QString& printerName) {
    PrinterReadiness readiness;
    readiness.stopped = QPrinterInfo::printerInfo(printerName).state() == QPrinter::Error;
    return readiness;
}

#endif

} // namespace etiketpost::labels
