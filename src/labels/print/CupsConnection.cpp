#include "labels/print/CupsConnection.h"

#include "labels/layout/LabelError.h"
#include "labels/print/OperatorTexts.h"

#include <cerrno>

namespace etiketpost::labels {

namespace {

// Called when a request has waited the whole time-out: give it up.
int giveUp(http_t*, void*) {
    return 0;
}

} // namespace

CupsConnection::~CupsConnection() {
    close();
}

void CupsConnection::close() {
    if (http_)
        httpClose(http_);
    http_ = nullptr;
}

QString CupsConnection::silentText() const {
    return texts::printSystemSilent.arg(QString::fromUtf8(cupsServer()));
}

http_t* CupsConnection::get() {
    // A station pointed at another print server meanwhile connects there.
    if (http_ && server_ != cupsServer())
        close();
    if (!http_) {
        server_ = cupsServer();
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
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
    close();
    if (error == ETIMEDOUT || error == EAGAIN || cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        throw labelNotPrinted(silentText() + u'.');
}

} // namespace etiketpost::labels
