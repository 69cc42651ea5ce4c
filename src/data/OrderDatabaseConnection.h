#pragma once

#include "data/OrderDatabaseServers.h"
#include "data/OrderDatabaseSettings.h"
#include "data/SilentServers.h"
#include "data/StationError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace etiketpost::data {

// A connection name of its own for each connection the station opens.
QString uniqueConnectionName(const QString& role);

// What kind of server a connection reached.
struct OpenedServer {
    int index = 0;        // its place in the list of servers (orderDatabaseServers)
    bool cluster = false; // a node of a Galera cluster (wsrep_on), which takes no table or named locks
                          // for the whole cluster
    QString clusterId;    // the cluster's state id (wsrep_cluster_state_uuid), the same on all its nodes
};

// Opens the connection to the order database as the settings say (the socket when one is set, else the
// listed servers, trying them in turn from `firstServer` on, wrapping round: the first that answers and
// serves), with the settings' time-outs, and sets up its session: auto-commit on, text in utf8mb4, a strict
// sql_mode, so that a text a column cannot hold is refused, never bent, whatever the server's global setting,
// and lock waits that end within LockWaitTimeout. On a cluster node, reads wait until the node has applied
// what other nodes committed before them, and a node that does not serve (not synced, cut off from the
// others) is passed over. Where several servers are listed, a server that is no cluster node is refused. When
// none serves, throws DatabaseError: what a server that answered said, else that the first one tried does
// not answer. Servers `silent` names are tried last.
// The client never reconnects by itself, since a new session would lose that setup (and any lock): a
// dropped connection is closed and opened again by its owner.
OpenedServer openOrderDatabase(QSqlDatabase& db, const OrderDatabaseSettings& settings, int firstServer = 0,
                               const SilentServers* silent = nullptr);
// Opens the connection to that one server of the list only, as openOrderDatabase does.
OpenedServer openOrderDatabaseServer(QSqlDatabase& db, const OrderDatabaseSettings& settings, int server);

// Which listed server a connection of the station is on, and whether it is a node of a cluster. A
// connection that was open before and is opened again goes to the next listed server first: its own may
// be the one that went away; a server the station found silent is tried last.
class ServerChoice {
public:
    explicit ServerChoice(const SilentServers& silent) : silent_(silent) {}
    // Opens the connection as openOrderDatabase does, from the server this choice says.
    void open(QSqlDatabase& db, const OrderDatabaseSettings& settings);
    bool cluster() const { return cluster_; }
    const QString& clusterId() const { return clusterId_; }
    // The server the connection was opened on last.
    int server() const { return server_; }
    // True when the station found that server silent since: the connection is better opened again.
    bool onSilentServer() const { return wasOpen_ && silent_.isSilent(server_); }

private:
    const SilentServers& silent_;
    int server_ = 0;
    bool wasOpen_ = false;
    bool cluster_ = false;
    QString clusterId_;
};

// A list of servers that are not one server or the nodes of one cluster: no connection of the station
// opens on it, whichever of its servers answers.
class NotOneCluster : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// A server as the station's texts name it: "sql01:3306".
QString serverAddress(const OrderDatabaseServer& server);

// Which database, where and as whom, as a check names it: "vks på sql01:3306 som registrering".
QString describeOrderDatabase(const OrderDatabaseSettings& settings);

// True when the error says the connection to the server is gone (dropped, server stopped or not
// answering within the time-out), or that its cluster node no longer serves; the connection is then no use
// until it is opened again, on another server where there are several.
bool isConnectionLost(const QSqlError& error);

} // namespace etiketpost::data
