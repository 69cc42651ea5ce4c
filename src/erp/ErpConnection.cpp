#include "erp/ErpConnection.h"

#include "data/StatementWait.h"
#include "data/StationError.h"
#include "erp/OdbcConnectionString.h"
#include "erp/OperatorTexts.h"

#include <algorithm>
#include <chrono>

namespace etiketpost::erp {

namespace {

// Beyond the driver's own time-out, so that a driver that keeps it ends the wait itself, with its
// connection in order.
constexpr int graceSeconds = 2;

QString passwordOf(const ErpSettings& settings) {
    if (settings.connectionString.isEmpty())
        return settings.password;
    const QString pwd = odbcAttribute(settings.connectionString, QStringLiteral("PWD"));
    return pwd.isEmpty() ? odbcAttribute(settings.connectionString, QStringLiteral("Password")) : pwd;
}

} // namespace

ErpConnection::ErpConnection(const ErpSettings& settings)
    : settings_(settings), password_(passwordOf(settings)) {}

ErpConnection::~ErpConnection() {
    // A worker that is still here answered its last call: it ends at once.
    if (worker_) {
        worker_->stop();
        thread_.join();
    }
}

void ErpConnection::open() {
    call({}, std::max(settings_.loginTimeoutSeconds, settings_.connectionTimeoutSeconds) + graceSeconds);
}

ErpRowValues ErpConnection::rows(const QString& statement, const QVariantList& values) {
    try {
        open();
    } catch (const ErpSilentError&) {
        throw;
    } catch (const data::DatabaseError& error) {
        throw data::DatabaseError(texts::erpNotReached.arg(erpServerName(settings_), error.text()));
    }
    try {
        return call({statement, values}, settings_.queryTimeoutSeconds + graceSeconds);
    } catch (const ErpSilentError&) {
        throw;
    } catch (const data::DatabaseError& error) {
        throw data::DatabaseError(texts::erpQueryFailed.arg(erpServerName(settings_), error.text()));
    }
}

ErpRowValues ErpConnection::call(ErpWorker::Call call, int waitSeconds) {
    const data::StatementWait waiting;
    if (!worker_) {
        worker_ = std::make_shared<ErpWorker>(settings_, password_);
        thread_ = worker_->start();
    }
    std::future<ErpRowValues> answer = worker_->post(std::move(call));
    if (answer.wait_for(std::chrono::seconds(waitSeconds)) == std::future_status::timeout) {
        abandonWorker();
        throw ErpSilentError(texts::erpSilent.arg(erpServerName(settings_), QString::number(waitSeconds)));
    }
    return answer.get();
}

void ErpConnection::abandonWorker() {
    worker_->stop();
    thread_.detach();
    worker_.reset();
}

} // namespace etiketpost::erp
