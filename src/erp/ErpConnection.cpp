#include "erp/ErpConnection.h"

#include "data/StationError.h"
#include "erp/OdbcConnectionString.h"

#include <QAtomicInteger>
#include <QSqlError>

namespace etiketpost::erp {

namespace {

QString uniqueConnectionName() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("etiketpost-erp-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString passwordOf(const ErpSettings& settings) {
    if (settings.connectionString.isEmpty())
        return settings.password;
    const QString pwd = odbcAttribute(settings.connectionString, QStringLiteral("PWD"));
    return pwd.isEmpty() ? odbcAttribute(settings.connectionString, QStringLiteral("Password")) : pwd;
}

} // namespace

ErpConnection::ErpConnection(const ErpSettings& settings)
    : settings_(settings), name_(uniqueConnectionName()), password_(passwordOf(settings)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    if (settings_.connectionString.isEmpty()) {
        // The driver adds user and password to the connection string as they stand, so they go
        // in written for it; the database name never carries the password.
        db.setDatabaseName(erpServerConnectionString(settings_));
        db.setUserName(odbcValue(settings_.user));
        db.setPassword(odbcValue(settings_.password));
    } else {
        db.setDatabaseName(settings_.connectionString);
    }
    // Decimal columns (quantities, widths) arrive as numbers, not as texts with twenty decimals.
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
}

ErpConnection::~ErpConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase ErpConnection::database() {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.isOpen() && !db.open())
        throw data::DatabaseError(maskPassword(db.lastError().text(), password_));
    return db;
}

} // namespace etiketpost::erp
