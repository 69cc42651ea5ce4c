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

    // True when the node serves the station as its cluster's other nodes do.
    bool synced() const { return !cluster || (nodeState == QLatin1String("Synced") &&
                                              clusterStatus == QLatin1String("Primary")); }
};

// Asks the server. Throws DatabaseError.
ServerKind readServerKind(const QSqlDatabase& db);

} // namespace etiketpost::data
