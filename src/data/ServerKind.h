#pragma once

#include <QSqlDatabase>
#include <QString>

namespace etiketpost::data {

// What kind of server a connection is on: one server, or a node of a Galera cluster with the node's own
// view of it.
struct ServerKind {
    QString version;       // the server's own version text
    bool cluster = false;  // wsrep_on
    int clusterSize = 0;   // nodes in the node's part of the cluster
    QString clusterStatus; // "Primary" when the node's part may write
    QString nodeState;     // wsrep_local_state_comment: "Synced", "Donor/Desynced", "Joining", ...
    QString clusterId;     // wsrep_cluster_state_uuid: the same on every node of one cluster
    QString member; // this node, however the list names it: wsrep_gcomm_uuid, else its wsrep_local_index
    QString memberAddresses; // wsrep_incoming_addresses: the members' SQL addresses, host:port,...

    bool primary() const { return clusterStatus == QLatin1String("Primary"); }
    // True when the node serves the station as its cluster's other nodes do.
    bool synced() const { return !cluster || (nodeState == QLatin1String("Synced") && primary()); }
};

// Asks the server. Throws DatabaseError.
ServerKind readServerKind(const QSqlDatabase& db);
// Asks a node of a cluster for its view of the cluster, in one round trip. Throws DatabaseError.
ServerKind readNodeState(const QSqlDatabase& db);

} // namespace etiketpost::data
