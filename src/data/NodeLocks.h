#pragma once

#include "data/OrderDatabaseSettings.h"
#include "data/ServerKind.h"
#include "data/SilentServers.h"
#include "data/Turn.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <memory>

namespace etiketpost::data {

// Turns that stations on a cluster take together. A named lock holds on one node only, so a turn is a
// lock of that name on every listed node the station reaches, on a connection of its own to each node;
// it is the station's when it holds a majority of the cluster's members, as the cluster counts them,
// which then no other station can, however few nodes its own list names. Holding all it reaches, not just
// a majority, keeps the turn when one of its nodes is lost meanwhile. Like the lock of one server, a
// node's lock lets go when the station stops or its connection ends.
class NodeLocks {
public:
    // The settings are read when a node is opened; they and `silent`, which the station's connections
    // share, must outlive this object.
    NodeLocks(const OrderDatabaseSettings& settings, SilentServers& silent);
    ~NodeLocks();
    NodeLocks(const NodeLocks&) = delete;
    NodeLocks& operator=(const NodeLocks&) = delete;

    // Waits at most `waitSeconds` in all for the turn on the cluster `clusterId` (the main connection's).
    // A turn not held is another station's: a wait that ran out, or one the node refused as a deadlock,
    // which costs none of the turns the station holds. Throws StationError, in the station's words and
    // naming the nodes, when the nodes that serve cannot make a majority: a node lost or not Primary, a
    // cluster without quorum, a list that names too few, or a node of another cluster.
    std::unique_ptr<Turn> take(const QString& name, int waitSeconds, const QString& clusterId);

private:
    struct Node {
        QString connectionName;
        QElapsedTimer failedAt; // a node that failed is tried again only after a while
        QElapsedTimer idle;     // since the node last answered
        ServerKind state;       // as the node last told it
        QString trouble;        // why it serves no turn now, in the station's words; empty when it does
    };
    void refresh(Node& node, int index);
    bool open(Node& node, int index);

    const OrderDatabaseSettings& settings_;
    SilentServers& silent_;
    QList<Node> nodes_;
};

} // namespace etiketpost::data
