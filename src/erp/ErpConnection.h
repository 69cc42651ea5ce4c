#pragma once

#include "erp/ErpSettings.h"

#include <QSqlDatabase>
#include <QString>

namespace etiketpost::erp {

// One window's read-only connection to the ERP database through ODBC. It is opened by the first
// query and then stays open for the life of its window.
class ErpConnection {
public:
    explicit ErpConnection(const ErpSettings& settings);
    ~ErpConnection();
    ErpConnection(const ErpConnection&) = delete;
    ErpConnection& operator=(const ErpConnection&) = delete;

    const ErpSettings& settings() const { return settings_; }

    // The open connection. A failure throws DatabaseError with the driver's own text, the password
    // masked; nothing is retried, the next call tries afresh.
    QSqlDatabase database();

private:
    ErpSettings settings_;
    QString name_;
    QString password_; // masked in error texts
};

} // namespace etiketpost::erp
