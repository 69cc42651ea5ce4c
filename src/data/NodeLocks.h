#pragma once

#include "data/OrderDatabaseSettings.h"
#include "data/Turn.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <memory>

namespace etiketpost::data {

// Turns that stations on a cluster take together. A named lock holds on one node only, so a turn is a
// lock of that name on every listed node the station reaches, on a connection of its own to each node;
// it is the station's when it holds a majority of them, which then no other station can. Holding all it
// reaches, not just a majority, keeps the turn when one of its nodes is lost meanwhile. Like the lock of
// one server, a node's lock lets go when the station stops or its connection ends.
class NodeLocks {
public:
    // The settings are read when a node is opened; they must outlive this object.
    explicit NodeLocks(const OrderDatabaseSettings& settings);
    ~NodeLocks();
    NodeLocks(const NodeLocks&) = delete;
    NodeLocks& operator=(const NodeLocks&) = delete;

    // Waits at most `waitSeconds` in all. Never throws: a node that does not answer holds no lock.
    std::unique_ptr<Turn> take(const QString& name, int waitSeconds);

private:
    struct Node {
        QString connectionName;
        QElapsedTimer failedAt; // a node that failed is tried again only after a while
    };
    bool open(Node& node, int index);

    const OrderDatabaseSettings& settings_;
    QList<Node> nodes_;
};

} // namespace etiketpost::data
