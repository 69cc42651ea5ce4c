/*
 * Keeps one print server connection for each thread, opened on demand and closed when the thread
 * ends. Callers fetch it with printServer() for each request and call checkPrintServerAnswered()
 * when no response came; that drops a broken connection, so that the next fetch opens a new one.
 */
#include "labels/print/PrintServer.h"

#include "labels/layout/LabelError.h"
#include "labels/print/OperatorTexts.h"

#include <atomic>
#include <cerrno>

namespace etiketpost::labels {

namespace {

std::atomic<int> timeoutSeconds{5};

struct ThreadConnection {
    http_t* http = nullptr;
    QByteArray server; // the print server it was made to
    ~ThreadConnection() { close(); }
    void close() {
        if (http)
            httpClose(http);
        http = nullptr;
    }
};

thread_local ThreadConnection connection;

// Called when a request has waited the whole time-out: give it up.
int giveUp(http_t*, void*) {
    // 0 tells CUPS to stop waiting; 1 would let it wait on.
    return 0;
}

} // namespace

void setPrintServerTimeout(int seconds) {
    timeoutSeconds = seconds;
}

int printServerTimeout() {
    return timeoutSeconds;
}

QString printServerSilent() {
    return texts::printSystemSilent.arg(QString::fromUtf8(cupsServer()));
}

http_t* printServer() {
    // A station pointed at another print server meanwhile connects there.
    if (connection.http && connection.server != cupsServer())
        connection.close();
    if (!connection.http) {
        connection.server = cupsServer();
        connection.http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                       timeoutSeconds * 1000, nullptr);
        if (!connection.http)
            throw labelNotPrinted(printServerSilent() + u'.');
        // Set once for the connection: a later setPrintServerTimeout() reaches only connections
        // opened after it.
        httpSetTimeout(connection.http, timeoutSeconds, giveUp, nullptr);
    }
    return connection.http;
}

void checkPrintServerAnswered() {
    if (!connection.http)
        return;
    // Read before close(), which frees the connection. Errors other than silence also close it but
    // raise nothing, leaving the caller with its empty response.
    const int error = httpError(connection.http);
    if (error == 0 && cupsLastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return;
    connection.close();
    if (error == ETIMEDOUT || error == EAGAIN || cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        throw labelNotPrinted(printServerSilent() + u'.');
}

} // namespace etiketpost::labels
