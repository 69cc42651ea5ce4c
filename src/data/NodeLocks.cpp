#include "data/NodeLocks.h"

#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseServers.h"
#include "data/SessionLock.h"
#include "data/StationError.h"

#include <QSqlDatabase>
#include <algorithm>
#include <vector>

namespace etiketpost::data {

namespace {

// A node that did not answer is not asked again for this long, so a node that is down costs a turn no
// connect time-out.
constexpr qint64 retryNodeAfterMs = 10000;

class MajorityTurn : public Turn {
public:
    MajorityTurn(std::vector<std::unique_ptr<SessionLock>> locks, bool held)
        : locks_(std::move(locks)), held_(held) {}
    bool held() const override { return held_; }

private:
    std::vector<std::unique_ptr<SessionLock>> locks_;
    bool held_;
};

// The listed servers' places, by host and port.
QList<int> lockingOrder(const OrderDatabaseSettings& settings) {
    const QList<OrderDatabaseServer> servers = orderDatabaseServers(settings);
    QList<int> order;
    for (int i = 0; i < servers.size(); ++i)
        order << i;
    const auto key = [&servers](int i) { return std::make_pair(servers[i].host, servers[i].port); };
    std::sort(order.begin(), order.end(), [&key](int a, int b) { return key(a) < key(b); });
    return order;
}

} // namespace

NodeLocks::NodeLocks(const OrderDatabaseSettings& settings) : settings_(settings) {}

NodeLocks::~NodeLocks() {
    for (const Node& node : nodes_) {
        QSqlDatabase::database(node.connectionName, false).close();
        QSqlDatabase::removeDatabase(node.connectionName);
    }
}

bool NodeLocks::open(Node& node, int index) {
    QSqlDatabase db = QSqlDatabase::database(node.connectionName, false);
    if (db.isOpen())
        return true;
    if (node.failedAt.isValid() && !node.failedAt.hasExpired(retryNodeAfterMs))
        return false;
    try {
        openOrderDatabaseServer(db, settings_, index);
        node.failedAt.invalidate();
        return true;
    } catch (const DatabaseError&) {
        node.failedAt.start();
        return false;
    }
}

std::unique_ptr<Turn> NodeLocks::take(const QString& name, int waitSeconds) {
    const int count = int(orderDatabaseServers(settings_).size());
    while (nodes_.size() < count) {
        const QString connectionName = uniqueConnectionName(QStringLiteral("node-lock"));
        QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
        nodes_.append({connectionName, {}});
    }
    const int majority = count / 2 + 1;
    QElapsedTimer waited;
    waited.start();
    std::vector<std::unique_ptr<SessionLock>> locks;
    int held = 0;
    // Every station asks the nodes in one order, whatever order its own list has, so the first node that
    // runs decides who waits and two stations never hold a part each.
    const QList<int> order = lockingOrder(settings_);
    for (int asked = 0; asked < count; ++asked) {
        // Too few nodes left to make a majority: the turn is another station's.
        if (held + (count - asked) < majority)
            break;
        const int index = order[asked];
        if (!open(nodes_[index], index))
            continue;
        const int left = std::max(0, waitSeconds - int(waited.elapsed() / 1000));
        try {
            auto lock = std::make_unique<SessionLock>(QSqlDatabase::database(nodes_[index].connectionName, false),
                                                      name, left);
            if (lock->held()) {
                ++held;
                locks.push_back(std::move(lock));
            }
        } catch (const DatabaseError&) {
            QSqlDatabase::database(nodes_[index].connectionName, false).close();
        }
    }
    const bool majorityHeld = held >= majority;
    if (!majorityHeld)
        locks.clear();
    return std::make_unique<MajorityTurn>(std::move(locks), majorityHeld);
}

} // namespace etiketpost::data
