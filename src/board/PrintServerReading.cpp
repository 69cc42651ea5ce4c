#include "board/PrintServerReading.h"

#include "labels/print/IppResponse.h"

#include <cups/cups.h>
#include <memory>

namespace etiketpost::board {

namespace {

constexpr int defaultIppPort = 631;

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpCloser>;

// Host and port of a server as written: a local socket path stands alone.
void splitServer(const QString& server, QByteArray& host, int& port) {
    port = defaultIppPort;
    const qsizetype colon = server.lastIndexOf(u':');
    if (server.startsWith(u'/') || colon < 0 || server.endsWith(u']')) {
        host = server.toUtf8();
        return;
    }
    bool ok = false;
    const int written = server.mid(colon + 1).toInt(&ok);
    host = server.left(colon).toUtf8();
    if (ok)
        port = written;
}

const char* const queueAttributes[] = {"printer-name",          "printer-state",
                                       "printer-state-reasons", "printer-state-message",
                                       "queued-job-count",      "printer-is-accepting-jobs"};

QString stateText(ipp_pstate_t state) {
    switch (state) {
    case IPP_PSTATE_PROCESSING:
        return QStringLiteral("Udskriver");
    case IPP_PSTATE_STOPPED:
        return QStringLiteral("Stoppet");
    default:
        return QStringLiteral("Klar");
    }
}

// IPP's printer-state-reasons, each with a severity suffix ("-error", "-warning") or none.
bool hasReason(const QStringList& reasons, std::initializer_list<const char*> kinds) {
    for (const QString& reason : reasons)
        for (const char* kind : kinds)
            if (reason.startsWith(QLatin1String(kind)))
                return true;
    return false;
}

void markProblems(PrintQueueView& queue, ipp_pstate_t state) {
    if (state == IPP_PSTATE_STOPPED)
        queue.alerts << QStringLiteral("Sat på pause");
    if (hasReason(queue.reasons, {"media-empty", "media-needed"}))
        queue.alerts << QStringLiteral("Mangler etiketter");
    if (hasReason(queue.reasons, {"cover-open", "door-open"}))
        queue.alerts << QStringLiteral("Låget er åbent");
    if (!queue.acceptingJobs)
        queue.alerts << QStringLiteral("Tager ikke imod job");
}

// One queue from the attributes of its group in the answer, starting at `attr`; returns the first
// attribute after the group.
ipp_attribute_t* readQueue(ipp_t* response, ipp_attribute_t* attr, PrintQueueView& queue) {
    ipp_pstate_t state = IPP_PSTATE_IDLE;
    for (; attr && ippGetGroupTag(attr) == IPP_TAG_PRINTER; attr = ippNextAttribute(response)) {
        const char* name = ippGetName(attr);
        if (!name)
            break;
        const QByteArray attribute(name);
        if (attribute == "printer-name")
            queue.name = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        else if (attribute == "printer-state")
            state = static_cast<ipp_pstate_t>(ippGetInteger(attr, 0));
        else if (attribute == "printer-state-message")
            queue.message = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        else if (attribute == "queued-job-count")
            queue.jobsWaiting = ippGetInteger(attr, 0);
        else if (attribute == "printer-is-accepting-jobs")
            queue.acceptingJobs = ippGetBoolean(attr, 0) != 0;
        else if (attribute == "printer-state-reasons")
            for (int i = 0; i < ippGetCount(attr); ++i)
                if (const QString reason = QString::fromUtf8(ippGetString(attr, i, nullptr));
                    reason != QLatin1String("none"))
                    queue.reasons << reason;
    }
    queue.state = stateText(state);
    queue.stateCode = state;
    markProblems(queue, state);
    return attr;
}

} // namespace

PrintServerView readPrintServer(const QString& server, int timeoutSeconds) {
    PrintServerView view;
    QByteArray host;
    int port = defaultIppPort;
    if (server.isEmpty()) {
        // The print system this machine prints on, found as the station finds it: libcups' server
        // (CUPS_SERVER, else ServerName of client.conf) and the port written with it.
        host = cupsServer();
        port = ippPort();
        view.server = QString::fromUtf8(host);
        if (!view.server.startsWith(u'/') && port != defaultIppPort)
            view.server += u':' + QString::number(port);
    } else {
        view.server = server;
        splitServer(server, host, port);
        if (server.startsWith(u'/'))
            port = ippPort();
    }
    const Connection http(httpConnect2(host.constData(), port, nullptr, AF_UNSPEC,
                                       HTTP_ENCRYPTION_IF_REQUESTED, 1, timeoutSeconds * 1000, nullptr));
    if (!http) {
        view.error =
            QStringLiteral("Printsystemet svarer ikke: %1").arg(QString::fromUtf8(cupsLastErrorString()));
        return view;
    }
    httpSetTimeout(http.get(), timeoutSeconds, nullptr, nullptr);
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(queueAttributes)), nullptr, queueAttributes);
    const labels::IppResponse response(cupsDoRequest(http.get(), request, "/"));
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        // A server without queues answers "not found".
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
            view.reachable = true;
            return view;
        }
        view.error =
            QStringLiteral("Printsystemet svarer ikke: %1").arg(QString::fromUtf8(cupsLastErrorString()));
        return view;
    }
    view.reachable = true;
    ipp_attribute_t* attr = ippFirstAttribute(response.get());
    while (attr) {
        while (attr && ippGetGroupTag(attr) != IPP_TAG_PRINTER)
            attr = ippNextAttribute(response.get());
        if (!attr)
            break;
        PrintQueueView queue;
        attr = readQueue(response.get(), attr, queue);
        if (!queue.name.isEmpty())
            view.queues << queue;
    }
    return view;
}

} // namespace etiketpost::board
