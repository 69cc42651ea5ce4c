/*
 * Keeps one HTTP connection to a print server and turns the server's silence into a LabelError.
 * get() works out the address on each call, connects if needed and reconnects when the address has
 * changed. After a failed request, checkAnswered() reads the connection's error and drops it, so
 * the next get() starts afresh.
 */
#include "labels/print/CupsConnection.h"

#include "labels/layout/LabelError.h"
#include "labels/print/OperatorTexts.h"

#include <cerrno>

namespace etiketpost::labels {

namespace {

// Called when a request has waited the whole time-out: give it up.
int giveUp(http_t*, void*) {
    // Zero makes libcups stop waiting; any other value would let the wait go on.
    return 0;
}

} // namespace

CupsConnection::~CupsConnection() {
    close();
}

void CupsConnection::close() {
    if (http_)
        httpClose(http_);
    // get() connects only while this is null, and a second close() must not free the connection
    // again.
    http_ = nullptr;
}

std::pair<QByteArray, int> CupsConnection::target() const {
    if (named_.isEmpty())
        return {cupsServer(), ippPort()};
    // A socket path stands alone; "host:port" names its port, a bare host the client's.
    const qsizetype colon = named_.lastIndexOf(u':');
    bool numbered = false;
    const int port = colon > 0 ? named_.mid(colon + 1).toInt(&numbered) : 0;
    // "print1:8631" gives print1 and 8631; "print1" has no number after a colon and gets
    // ippPort().
    if (named_.startsWith(u'/') || named_.endsWith(u']') || !numbered)
        return {named_.toUtf8(), ippPort()};
    return {named_.left(colon).toUtf8(), port};
}

QString CupsConnection::address() const {
    const auto [host, port] = target();
    return host.startsWith('/') ? QString::fromUtf8(host)
                                : QStringLiteral("%1:%2").arg(QString::fromUtf8(host)).arg(port);
}

QString CupsConnection::silentText() const {
    return texts::printSystemSilent.arg(address());
}

http_t* CupsConnection::get() {
    const auto [host, port] = target();
    const QByteArray server = host + ':' + QByteArray::number(port);
    // A station pointed at another print server meanwhile connects there.
    if (http_ && server_ != server)
        close();
    if (!http_) {
        server_ = server;
        // The connect time-out is in milliseconds, while httpSetTimeout takes seconds.
        http_ = httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             timeoutSeconds_ * 1000, nullptr);
        if (!http_)
            throw labelNotPrinted(silentText() + u'.');
        httpSetTimeout(http_, timeoutSeconds_, giveUp, nullptr);
    }
    return http_;
}

void CupsConnection::checkAnswered() {
    if (!http_)
        return;
    const int error = httpError(http_);
    if (error == 0 && cupsLastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return;
    // The error was read first because close() frees the connection holding it.
    close();
    // Other errors return normally, leaving the caller to report the failure.
    if (error == ETIMEDOUT || error == EAGAIN || cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        throw labelNotPrinted(silentText() + u'.');
}

} // namespace etiketpost::labels
