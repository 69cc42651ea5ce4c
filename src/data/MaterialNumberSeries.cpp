#include "data/MaterialNumberSeries.h"

#include "data/BoundQuery.h"
#include "data/MaterialNumber.h"
#include "data/OperatorTexts.h"
#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseServers.h"
#include "data/StatementWait.h"
#include "data/StatementsInOneTrip.h"
#include "data/StationError.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>
#include <algorithm>

namespace etiketpost::data {

namespace {

// How often a number is tried again on a cluster when another node's station took the row first (the
// server has already tried once itself), and the longest random pause between two tries, which grows with
// each try: together well under the read time-out.
constexpr int conflictTries = 20;
constexpr int longestPauseMs = 50;

// Moves the customer's own series (when it has a number left, else the shared one) on by the count, and
// reads the first number it took (kept by the session, so that nothing a trigger does can change it) and
// the numbers the shared series has left then, which the station shows; a row without room for the count
// is left as it is (no row changed). The name goes as a hex literal, so that it cannot change the statement.
QStringList moveOnStatements(const QString& seriesName, int count) {
    return {QStringLiteral("UPDATE sekvensnr SET naeste = IF(naeste + %1 <= slut, LAST_INSERT_ID(naeste) + %1, naeste) "
                           "WHERE status = 'aktiv' AND naeste < slut AND name IN (%2, '') ORDER BY name = '', id LIMIT 1")
                .arg(count)
                .arg(textLiteral(seriesName)),
            QStringLiteral("SELECT LAST_INSERT_ID()"), MaterialNumberSeries::sharedNumbersLeftStatement()};
}

const QString sharedSeriesForUpdate =
    QStringLiteral("SELECT id FROM sekvensnr WHERE status = 'aktiv' AND name = '' FOR UPDATE");

TakenNumbers failed(TakenNumber::Failure failure, const QString& serverText = {}) {
    return {QStringList(), failure, serverText, std::nullopt};
}

// The count numbers from the first on, each with its check digit.
TakenNumbers consecutive(qlonglong first, int count) {
    TakenNumbers taken;
    for (int i = 0; i < count; ++i)
        taken.numbers << MaterialNumber::fromSeries(QString::number(first + i));
    return taken;
}

// The numbers the statements of moveOnStatements took, from where they begin in the run; none when the
// series had no room.
TakenNumbers movedOn(const StatementsRun& run, qsizetype first, int count) {
    TakenNumbers taken = run.done[first].rowsAffected == 1
                             ? consecutive(run.done[first + 1].firstRow.value(0).toLongLong(), count)
                             : failed(TakenNumber::Failure::UsedUp);
    taken.sharedLeft = run.done[first + 2].firstRow.value(0).toLongLong();
    return taken;
}

TakenNumbers failedBy(const DatabaseError& error) {
    return error.isLockWaitTimeout() || error.isConflict() ? failed(TakenNumber::Failure::LockTimeout)
                                                           : failed(TakenNumber::Failure::ServerError, error.text());
}

// Stations that collided pause for different times, so that they do not collide again.
void pauseAfterConflict(int attempt) {
    const int longest = std::min(longestPauseMs, 2 << attempt);
    QThread::msleep(QRandomGenerator::global()->bounded(1, longest + 1));
}

} // namespace

MaterialNumberSeries::MaterialNumberSeries(const OrderDatabaseSettings& settings, SilentServers& silent)
    : settings_(settings), silent_(silent), name_(uniqueConnectionName(QStringLiteral("sekvensnr"))),
      server_(silent) {
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
}

MaterialNumberSeries::~MaterialNumberSeries() {
    forgetConnection();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase MaterialNumberSeries::connection() {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    // Another connection of the station found the server silent: this one goes elsewhere at once.
    if (db.isOpen() && server_.onSilentServer())
        db.close();
    if (db.isOpen())
        return db;
    try {
        server_.open(db, settings_);
        // LOCK TABLES waits no longer than the session's lock-wait time-outs, which the opening sets.
        if (!server_.cluster())
            runFixed(db, QStringLiteral("SET autocommit = 0"));
    } catch (const DatabaseError&) {
        forgetConnection(); // half set up: the next call starts over
        throw;
    }
    return db;
}

void MaterialNumberSeries::forgetConnection() {
    QSqlDatabase::database(name_, false).close();
}

const QString& MaterialNumberSeries::sharedNumbersLeftStatement() {
    static const QString statement = QStringLiteral(
        "SELECT COALESCE(SUM(slut - naeste), 0) FROM sekvensnr WHERE status = 'aktiv' AND name = '' AND naeste < slut");
    return statement;
}

TakenNumber MaterialNumberSeries::take(const QString& seriesName) {
    return takeSeveral(seriesName, 1).first();
}

TakenNumbers MaterialNumberSeries::takeSeveral(const QString& seriesName, int count) {
    const UnshownStatements unshown;
    // A connection the server has dropped (an idle night) is opened afresh; where several servers are
    // listed, each of them once.
    const int tries = int(orderDatabaseServers(settings_).size()) + 1;
    TakenNumbers taken;
    for (int attempt = 0; attempt < tries; ++attempt) {
        bool connectionLost = false;
        QElapsedTimer waited;
        waited.start();
        taken = takeOnce(seriesName, count, connectionLost);
        if (!connectionLost)
            break;
        silent_.heardNothingFor(server_.server(), waited, settings_);
    }
    return taken;
}

TakenNumbers MaterialNumberSeries::takeOnce(const QString& seriesName, int count, bool& connectionLost) {
    QSqlDatabase db;
    try {
        db = connection();
    } catch (const DatabaseError& error) {
        connectionLost = error.isConnectionLost();
        return failed(TakenNumber::Failure::ServerError, error.text());
    }
    try {
        return server_.cluster() ? takeInOneStatement(db, seriesName, count, connectionLost)
                                 : takeUnderTableLock(db, seriesName, count, connectionLost);
    } catch (const StationError& error) { // a series whose next number is no number
        return failed(TakenNumber::Failure::ServerError, error.text());
    }
}

TakenNumbers MaterialNumberSeries::takeUnderTableLock(const QSqlDatabase& db, const QString& seriesName,
                                                      int count, bool& connectionLost) {
    // The lock, the numbers and the unlocking in one round trip: the series is locked no longer than the
    // server takes to move it on. Unlocking commits the increment before the next station can read the row.
    const StatementsRun run =
        runInOneTrip(db, QStringList{QStringLiteral("LOCK TABLES sekvensnr WRITE")} + moveOnStatements(seriesName, count) +
                             QStringList{QStringLiteral("UNLOCK TABLES")});
    if (!run.failure)
        return movedOn(run, 1, count);
    // A connection lost on the way may or may not have moved the series on: the numbers are not used, and
    // the server rolls back what was not committed.
    if (run.failure->isConnectionLost()) {
        forgetConnection();
        connectionLost = true;
        return failed(TakenNumber::Failure::ServerError, run.failure->text());
    }
    // Locked, the series was not moved on: it is let go of unchanged.
    if (!run.done.isEmpty() && runInOneTrip(db, {QStringLiteral("ROLLBACK"), QStringLiteral("UNLOCK TABLES")}).failure)
        forgetConnection();
    return failedBy(*run.failure);
}

TakenNumbers MaterialNumberSeries::takeInOneStatement(const QSqlDatabase& db, const QString& seriesName,
                                                      int count, bool& connectionLost) {
    for (int attempt = 1;; ++attempt) {
        try {
            return moveOnInOneStatement(db, seriesName, count);
        } catch (const DatabaseError& error) {
            // A statement without an answer may or may not have moved the series on: the numbers are not
            // used, and the next server reads the row as it stands there.
            if (error.isConnectionLost()) {
                forgetConnection();
                connectionLost = true;
                return failed(TakenNumber::Failure::ServerError, error.text());
            }
            if (error.isConflict() && attempt < conflictTries) {
                pauseAfterConflict(attempt);
                continue;
            }
            if (error.isLockWaitTimeout())
                return failed(TakenNumber::Failure::ServerError,
                              texts::clusterHeldTheSeriesBack.arg(
                                  serverAddress(orderDatabaseServers(settings_)[server_.server()])));
            return failedBy(error);
        }
    }
}

TakenNumbers MaterialNumberSeries::moveOnInOneStatement(const QSqlDatabase& db, const QString& seriesName,
                                                        int count) {
    // On a cluster the update is a transaction of its own: it reads the series row under its row lock,
    // moves it on and commits, which keeps the moment in which another node's commit can overtake it as
    // short as it can be.
    const StatementsRun run = runInOneTrip(db, moveOnStatements(seriesName, count));
    if (run.failure)
        throw *run.failure;
    return movedOn(run, 0, count);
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
        runFixed(db, server_.cluster() ? sharedSeriesForUpdate : QStringLiteral("LOCK TABLES sekvensnr WRITE"));
    } catch (const DatabaseError& error) {
        failure =
            error.isLockWaitTimeout() ? TakenNumber::Failure::LockTimeout : TakenNumber::Failure::ServerError;
        serverText = error.text();
    }
    // A connection that cannot let go is closed, which lets go of the lock on the server.
    QSqlQuery unlock(db);
    if (!unlock.exec(server_.cluster() ? QStringLiteral("ROLLBACK") : QStringLiteral("UNLOCK TABLES"))) {
        forgetConnection();
        if (failure == TakenNumber::Failure::None) {
            failure = TakenNumber::Failure::ServerError;
            serverText = unlock.lastError().text();
        }
    }
    return failure;
}

} // namespace etiketpost::data
