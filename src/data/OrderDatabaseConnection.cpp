#include "data/OrderDatabaseConnection.h"

#include "data/StationError.h"

#include <QAtomicInteger>
#include <QSqlQuery>
#include <QStringList>

namespace etiketpost::data {

namespace {

// The server's own default modes, with strictness for every table; and lock waits (a table's metadata
// lock, an InnoDB row lock) as long as the settings say, so that a lock another station holds ends in
// the server's lock-wait error, which the station words as such, before the read time-out takes the
// wait for a lost connection. The settings' numbers are whole numbers, never text from outside.
QString sessionSetup(const OrderDatabaseSettings& settings) {
    return QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,"
                          "NO_ENGINE_SUBSTITUTION', lock_wait_timeout = %1, innodb_lock_wait_timeout = %1")
        .arg(settings.lockWaitTimeoutSeconds);
}

} // namespace

QString uniqueConnectionName(const QString& role) {
    static QAtomicInteger<int> counter;
    return QStringLiteral("etiketpost-%1-%2").arg(role).arg(counter.fetchAndAddRelaxed(1));
}

void openOrderDatabase(QSqlDatabase& db, const OrderDatabaseSettings& settings) {
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    QStringList options{QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(settings.connectTimeoutSeconds),
                        QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(settings.readTimeoutSeconds),
                        QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(settings.writeTimeoutSeconds)};
    if (!settings.socket.isEmpty()) {
        options << QStringLiteral("UNIX_SOCKET=%1").arg(settings.socket);
        db.setHostName(QStringLiteral("localhost"));
    } else {
        db.setHostName(settings.host);
        db.setPort(settings.port);
    }
    db.setConnectOptions(options.join(u';'));
    if (!db.open())
        throw DatabaseError(db.lastError().text());
    QSqlQuery session(db);
    if (!session.exec(sessionSetup(settings))) {
        const QString text = session.lastError().text();
        db.close();
        throw DatabaseError(text);
    }
}

QString describeOrderDatabase(const OrderDatabaseSettings& settings) {
    const QString where =
        settings.socket.isEmpty()
            ? QStringLiteral("%1:%2")
                  .arg(settings.host.isEmpty() ? QStringLiteral("localhost") : settings.host)
                  .arg(settings.port)
            : settings.socket;
    return QStringLiteral("%1 på %2 som %3").arg(settings.database, where, settings.user);
}

bool isConnectionLost(const QSqlError& error) {
    // The client's codes: server gone away, lost during a statement (a read time-out too), lost at
    // connecting, and a connection that is not open at all.
    static const QStringList lost{QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("2055"),
                                  QStringLiteral("2002"), QStringLiteral("2003")};
    return lost.contains(error.nativeErrorCode());
}

} // namespace etiketpost::data
