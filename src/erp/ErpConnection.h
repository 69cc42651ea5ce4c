#pragma once

#include "data/StationError.h"
#include "erp/ErpSettings.h"
#include "erp/ErpWorker.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <thread>

namespace etiketpost::erp {

// The ERP did not answer within the connection's time-outs; the text names the server.
class ErpSilentError : public data::DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// One window's read-only connection to the ERP database through ODBC. It is opened by the first
// query and then stays open for the life of its window. It lives on a thread of its own, so that an
// ERP that takes the connection and never answers holds the window no longer than the time-outs:
// the driver's own where it keeps them, else the connection's, after which the connection is let go
// and the next command connects afresh.
class ErpConnection {
public:
    explicit ErpConnection(const ErpSettings& settings);
    ~ErpConnection();
    ErpConnection(const ErpConnection&) = delete;
    ErpConnection& operator=(const ErpConnection&) = delete;

    const ErpSettings& settings() const { return settings_; }

    // Opens the connection unless it is open. A failure throws DatabaseError with the driver's own
    // text, the password masked (ErpSilentError when it does not answer); nothing is retried, the
    // next call tries afresh.
    void open();
    // Every row of one statement with its values bound, the connection opened first. A failure throws
    // DatabaseError naming the ERP server, with the driver's text; an ERP that does not answer within
    // the time-outs throws ErpSilentError.
    ErpRowValues rows(const QString& statement, const QVariantList& values);

private:
    ErpRowValues call(ErpWorker::Call call, int waitSeconds);
    // Lets a worker that does not answer go, so that the next call starts a new one.
    void abandonWorker();

    ErpSettings settings_;
    QString password_; // masked in error texts
    std::shared_ptr<ErpWorker> worker_;
    std::thread thread_;
};

} // namespace etiketpost::erp
