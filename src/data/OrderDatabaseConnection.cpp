#include "data/OrderDatabaseConnection.h"

#include "data/OperatorTexts.h"
#include "data/OrderDatabaseServers.h"
#include "data/StationError.h"
#include "data/StatementsInOneTrip.h"

#include <QAtomicInteger>
#include <QSqlQuery>
#include <QStringList>
#include <optional>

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

namespace {

// The server's own answer to a fixed statement, first row, first two columns; the connection is closed
// and DatabaseError thrown when it fails.
QStringList answer(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        const QString text = query.lastError().text();
        const QString code = query.lastError().nativeErrorCode();
        db.close();
        throw DatabaseError(text, code);
    }
    return query.next() ? QStringList{query.value(0).toString(), query.value(1).toString()} : QStringList{};
}

// The session's setup, and whether the server is a cluster node and ready to serve, in one round trip.
// A server without cluster support knows neither variable and answers no row.
struct SessionAnswer {
    bool cluster = false;
    bool ready = false;
};

SessionAnswer setUpSession(QSqlDatabase& db, const OrderDatabaseSettings& settings) {
    const StatementsRun run =
        runInOneTrip(db, {sessionSetup(settings), QStringLiteral("SHOW VARIABLES LIKE 'wsrep_on'"),
                          QStringLiteral("SHOW STATUS LIKE 'wsrep_ready'")});
    if (run.failure) {
        db.close();
        throw *run.failure;
    }
    const auto isOn = [&run](int statement) {
        return run.done[statement].firstRow.value(1).compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
    };
    return {isOn(1), isOn(2)};
}

} // namespace

OpenedServer openOrderDatabaseServer(QSqlDatabase& db, const OrderDatabaseSettings& settings, int server) {
    const QList<OrderDatabaseServer> servers = orderDatabaseServers(settings);
    const OrderDatabaseServer& where = servers[server % servers.size()];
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
        db.setHostName(where.host);
        db.setPort(where.port);
    }
    db.setConnectOptions(options.join(u';'));
    if (!db.open())
        throw DatabaseError(db.lastError().text(), db.lastError().nativeErrorCode());
    const SessionAnswer session = setUpSession(db, settings);
    OpenedServer opened{int(server % servers.size()), session.cluster};
    if (opened.cluster) {
        if (!session.ready) {
            db.close();
            throw DatabaseError(texts::clusterNodeNotServing.arg(where.host), QStringLiteral("1047"));
        }
        // A station reads what another station wrote through another node, never an older state.
        answer(db, QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
    }
    return opened;
}

OpenedServer openOrderDatabase(QSqlDatabase& db, const OrderDatabaseSettings& settings, int firstServer) {
    const int count = int(orderDatabaseServers(settings).size());
    std::optional<DatabaseError> firstError;
    for (int tried = 0; tried < count; ++tried) {
        try {
            return openOrderDatabaseServer(db, settings, (firstServer + tried) % count);
        } catch (const DatabaseError& error) {
            if (!firstError)
                firstError = error;
        }
    }
    throw *firstError;
}

void ServerChoice::open(QSqlDatabase& db, const OrderDatabaseSettings& settings) {
    const OpenedServer opened = openOrderDatabase(db, settings, wasOpen_ ? server_ + 1 : server_);
    server_ = opened.index;
    cluster_ = opened.cluster;
    wasOpen_ = true;
}

QString describeOrderDatabase(const OrderDatabaseSettings& settings) {
    QStringList servers;
    for (const OrderDatabaseServer& server : orderDatabaseServers(settings))
        servers << QStringLiteral("%1:%2")
                       .arg(server.host.isEmpty() ? QStringLiteral("localhost") : server.host)
                       .arg(server.port);
    const QString where = settings.socket.isEmpty() ? servers.join(u',') : settings.socket;
    return QStringLiteral("%1 på %2 som %3").arg(settings.database, where, settings.user);
}

bool isConnectionLost(const QSqlError& error) {
    return DatabaseError(QString(), error.nativeErrorCode()).isConnectionLost();
}

bool DatabaseError::isConnectionLost() const {
    // The client's codes: server gone away, lost during a statement (a read time-out too), lost at
    // connecting, and a connection that is not open at all.
    // The server's: a cluster node that does not serve (cut off from the others, or still joining).
    static const QStringList lost{QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("2055"),
                                  QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("1047")};
    return lost.contains(serverCode());
}

} // namespace etiketpost::data
