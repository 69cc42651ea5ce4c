#include "data/OrderDatabaseConnection.h"

#include "data/OperatorTexts.h"
#include "data/OrderDatabaseServers.h"
#include "data/StationError.h"
#include "data/StatementsInOneTrip.h"

#include <QAtomicInteger>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace etiketpost::data {

namespace {

// Every statement committed as it runs, whatever the server's global autocommit (a connection that
// wants a transaction turns it off itself); the server's own default modes, with strictness for every
// table; and lock waits (a table's metadata lock, an InnoDB row lock) as long as the settings say, so
// that a lock another station holds ends in the server's lock-wait error, which the station words as
// such, before the read time-out takes the wait for a lost connection. The settings' numbers are whole
// numbers, never text from outside.
QString sessionSetup(const OrderDatabaseSettings& settings) {
    return QStringLiteral(
               "SET SESSION autocommit = 1, sql_mode = 'STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,"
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

// The session's setup, and whether the server is a cluster node, which cluster and whether it is ready to
// serve, in one round trip. A server without cluster support knows none of these variables and answers no
// row.
struct SessionAnswer {
    bool cluster = false;
    bool ready = false;
    QString clusterStatus;
    QString nodeState;
    QString clusterId;
};

SessionAnswer setUpSession(QSqlDatabase& db, const OrderDatabaseSettings& settings) {
    const StatementsRun run =
        runInOneTrip(db, {sessionSetup(settings), QStringLiteral("SHOW VARIABLES LIKE 'wsrep_on'"),
                          QStringLiteral("SHOW STATUS LIKE 'wsrep_ready'"),
                          QStringLiteral("SHOW STATUS LIKE 'wsrep_cluster_status'"),
                          QStringLiteral("SHOW STATUS LIKE 'wsrep_local_state_comment'"),
                          QStringLiteral("SHOW STATUS LIKE 'wsrep_cluster_state_uuid'")});
    if (run.failure) {
        db.close();
        throw *run.failure;
    }
    const auto value = [&run](int statement) { return run.done[statement].firstRow.value(1); };
    const auto isOn = [&value](int statement) {
        return value(statement).compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
    };
    return {isOn(1), isOn(2), value(3), value(4), value(5)};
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
    OpenedServer opened{int(server % servers.size()), session.cluster, session.clusterId};
    // Several servers are the nodes of one cluster, never a server and its copy: a station that went on
    // on a copy would hand out numbers the first server handed out already.
    if (servers.size() > 1 && !session.cluster) {
        db.close();
        throw NotOneCluster(texts::hostListNotOneCluster.arg(serverAddress(where)));
    }
    if (opened.cluster) {
        if (!session.ready) {
            db.close();
            throw DatabaseError(
                session.clusterStatus != QLatin1String("Primary")
                    ? texts::clusterNodeNotPrimary.arg(serverAddress(where))
                    : texts::clusterNodeNotServing.arg(serverAddress(where), session.nodeState),
                QStringLiteral("1047"));
        }
        // A station reads what another station wrote through another node, never an older state.
        answer(db, QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
    }
    return opened;
}

OpenedServer openOrderDatabase(QSqlDatabase& db, const OrderDatabaseSettings& settings, int firstServer,
                               const SilentServers* silent) {
    const QList<OrderDatabaseServer> servers = orderDatabaseServers(settings);
    const int count = int(servers.size());
    QList<int> turns;
    for (int tried = 0; tried < count; ++tried)
        turns << (firstServer + tried) % count;
    if (silent)
        std::stable_partition(turns.begin(), turns.end(),
                              [silent](int server) { return !silent->isSilent(server); });
    // What a server that answered said tells more than a server that did not answer.
    std::optional<DatabaseError> firstAnswer;
    std::optional<DatabaseError> firstSilence;
    for (const int server : turns) {
        try {
            return openOrderDatabaseServer(db, settings, server);
        } catch (const NotOneCluster&) {
            throw;
        } catch (const DatabaseError& error) {
            const bool answered = !error.isConnectionLost() || error.serverCode() == QLatin1String("1047");
            if (answered && !firstAnswer)
                firstAnswer = error;
            if (!answered && !firstSilence)
                firstSilence =
                    count == 1
                        ? error
                        : DatabaseError(texts::clusterNodeNotAnswering.arg(serverAddress(servers[server])),
                                        error.serverCode());
        }
    }
    throw firstAnswer ? *firstAnswer : *firstSilence;
}

void ServerChoice::open(QSqlDatabase& db, const OrderDatabaseSettings& settings) {
    const OpenedServer opened = openOrderDatabase(db, settings, wasOpen_ ? server_ + 1 : server_, &silent_);
    // The connection goes on on a node of the cluster it was on, never of another.
    if (wasOpen_ && cluster_ && opened.clusterId != clusterId_) {
        db.close();
        throw NotOneCluster(
            texts::hostListNotOneCluster.arg(serverAddress(orderDatabaseServers(settings)[opened.index])));
    }
    server_ = opened.index;
    cluster_ = opened.cluster;
    clusterId_ = opened.clusterId;
    wasOpen_ = true;
}

QString serverAddress(const OrderDatabaseServer& server) {
    return QStringLiteral("%1:%2")
        .arg(server.host.isEmpty() ? QStringLiteral("localhost") : server.host)
        .arg(server.port);
}

QString describeOrderDatabase(const OrderDatabaseSettings& settings) {
    QStringList servers;
    for (const OrderDatabaseServer& server : orderDatabaseServers(settings))
        servers << serverAddress(server);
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
