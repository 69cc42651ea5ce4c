#include "data/MaterialNumberSeries.h"

#include "data/BoundQuery.h"
#include "data/MaterialNumber.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StatementWait.h"
#include "data/StationError.h"

#include <QSqlError>

namespace etiketpost::data {

namespace {

TakenNumber failed(TakenNumber::Failure failure, const QString& serverText = {}) {
    return {QString(), failure, serverText};
}

} // namespace

MaterialNumberSeries::MaterialNumberSeries(const OrderDatabaseSettings& settings)
    : settings_(settings), name_(uniqueConnectionName(QStringLiteral("sekvensnr"))) {
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
}

MaterialNumberSeries::~MaterialNumberSeries() {
    forgetConnection();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase MaterialNumberSeries::connection() {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (db.isOpen())
        return db;
    try {
        openOrderDatabase(db, settings_);
        // LOCK TABLES waits no longer than the session's lock-wait time-outs, which the opening sets.
        runFixed(db, QStringLiteral("SET autocommit = 0"));
        pick_ = prepareBound(db, QStringLiteral("SELECT id, naeste FROM sekvensnr WHERE status = 'aktiv' "
                                                "AND naeste < slut AND name = ? ORDER BY id LIMIT 1"));
        increment_ =
            prepareBound(db, QStringLiteral("UPDATE sekvensnr SET naeste = naeste + 1 WHERE id = ?"));
    } catch (const DatabaseError&) {
        forgetConnection(); // half set up: the next call starts over
        throw;
    }
    return db;
}

void MaterialNumberSeries::forgetConnection() {
    pick_.reset();
    increment_.reset();
    QSqlDatabase::database(name_, false).close();
}

TakenNumber MaterialNumberSeries::take(const QString& seriesName) {
    const UnshownStatements unshown;
    // A connection the server has dropped (an idle night) is opened afresh once.
    TakenNumber taken;
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool connectionLost = false;
        taken = takeOnce(seriesName, connectionLost);
        if (!connectionLost)
            break;
    }
    return taken;
}

TakenNumber MaterialNumberSeries::takeOnce(const QString& seriesName, bool& connectionLost) {
    QSqlDatabase db;
    try {
        db = connection();
    } catch (const DatabaseError& error) {
        return failed(TakenNumber::Failure::ServerError, error.text());
    }
    TakenNumber taken;
    try {
        taken = takeUnderLock(seriesName);
    } catch (const DatabaseError& error) {
        taken = error.isLockWaitTimeout() ? failed(TakenNumber::Failure::LockTimeout)
                                          : failed(TakenNumber::Failure::ServerError, error.text());
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    } catch (const StationError& error) { // a series whose next number is no number
        taken = failed(TakenNumber::Failure::ServerError, error.text());
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    }
    // Unlocking commits the increment before the next station can read the row. When it fails the
    // server has lost the connection and rolled the increment back: the number was never taken.
    QSqlQuery unlock(db);
    if (!unlock.exec(QStringLiteral("UNLOCK TABLES"))) {
        forgetConnection();
        connectionLost = true;
        return failed(TakenNumber::Failure::ServerError, unlock.lastError().text());
    }
    return taken;
}

TakenNumber::Failure MaterialNumberSeries::tryLock(QString& serverText) {
    const UnshownStatements unshown;
    QSqlDatabase db;
    try {
        db = connection();
    } catch (const DatabaseError& error) {
        serverText = error.text();
        return TakenNumber::Failure::ServerError;
    }
    TakenNumber::Failure failure = TakenNumber::Failure::None;
    try {
        runFixed(db, QStringLiteral("LOCK TABLES sekvensnr WRITE"));
    } catch (const DatabaseError& error) {
        failure =
            error.isLockWaitTimeout() ? TakenNumber::Failure::LockTimeout : TakenNumber::Failure::ServerError;
        serverText = error.text();
    }
    // A connection that cannot unlock is closed, which lets go of the lock on the server.
    QSqlQuery unlock(db);
    if (!unlock.exec(QStringLiteral("UNLOCK TABLES"))) {
        forgetConnection();
        if (failure == TakenNumber::Failure::None) {
            failure = TakenNumber::Failure::ServerError;
            serverText = unlock.lastError().text();
        }
    }
    return failure;
}

TakenNumber MaterialNumberSeries::takeUnderLock(const QString& seriesName) {
    const QSqlDatabase db = QSqlDatabase::database(name_, false);
    runFixed(db, QStringLiteral("LOCK TABLES sekvensnr WRITE"));
    if (!pickUsable(db, seriesName) &&
        !pickUsable(db, QString(""))) // the customer's own, else the shared one
        return failed(TakenNumber::Failure::UsedUp);
    const QVariant id = pick_->value(0);
    const QString number = pick_->value(1).toString();
    pick_->finish();
    runPrepared(db, *increment_, {id});
    TakenNumber taken;
    taken.number = MaterialNumber::fromSeries(number);
    return taken;
}

bool MaterialNumberSeries::pickUsable(const QSqlDatabase& db, const QString& seriesName) {
    runPrepared(db, *pick_, {seriesName});
    return pick_->next();
}

} // namespace etiketpost::data
