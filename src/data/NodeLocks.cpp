#include "data/NodeLocks.h"

#include "data/OperatorTexts.h"
#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseServers.h"
#include "data/SessionLock.h"
#include "data/StationError.h"

#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace etiketpost::data {

namespace {

// A node that did not answer is not asked again for this long, so a node that is down or frozen costs a
// turn no connect or read time-out but now and then.
constexpr qint64 retryNodeAfterMs = 30000;
// A node that answered this recently is taken to stand as it stood: one round trip less per turn.
constexpr qint64 stateFreshMs = 1000;

// A node's lock of a turn, on the node's lock connection.
struct NodeLock {
    int node = 0; // the node's place in the list
    QString connectionName;
    std::unique_ptr<SessionLock> lock;
};

class MajorityTurn : public Turn {
public:
    MajorityTurn(std::vector<NodeLock> locks, bool held, const SilentServers& silent)
        : locks_(std::move(locks)), held_(held), silent_(silent) {}
    ~MajorityTurn() override {
        // A node found silent since would let the letting go wait out the read time-out: its connection is
        // closed instead, which lets go of the lock once the node answers again.
        for (const NodeLock& lock : locks_)
            if (silent_.isSilent(lock.node))
                QSqlDatabase::database(lock.connectionName, false).close();
    }
    bool held() const override { return held_; }

private:
    std::vector<NodeLock> locks_;
    bool held_;
    const SilentServers& silent_;
};

// The listed servers' places, by host and port.
QList<int> lockingOrder(const QList<OrderDatabaseServer>& servers) {
    QList<int> order;
    for (int i = 0; i < servers.size(); ++i)
        order << i;
    const auto key = [&servers](int i) { return std::make_pair(servers[i].host, servers[i].port); };
    std::sort(order.begin(), order.end(), [&key](int a, int b) { return key(a) < key(b); });
    return order;
}

// A node takes turns while it is part of the cluster's Primary component and holds its data; a donor
// copying its data to a joining node does too.
bool servesTurns(const ServerKind& state) {
    return state.primary() &&
           (state.nodeState == QLatin1String("Synced") || state.nodeState.startsWith(QLatin1String("Donor")));
}

} // namespace

NodeLocks::NodeLocks(const OrderDatabaseSettings& settings, SilentServers& silent)
    : settings_(settings), silent_(silent) {}

NodeLocks::~NodeLocks() {
    for (const Node& node : nodes_) {
        QSqlDatabase::database(node.connectionName, false).close();
        QSqlDatabase::removeDatabase(node.connectionName);
    }
}

bool NodeLocks::open(Node& node, int index) {
    QSqlDatabase db = QSqlDatabase::database(node.connectionName, false);
    const QString where = serverAddress(orderDatabaseServers(settings_)[index]);
    // A node the station found silent is not waited for again a while, on this connection or another.
    if (silent_.isSilent(index)) {
        db.close();
        node.trouble = texts::clusterNodeNotAnswering.arg(where);
        return false;
    }
    if (db.isOpen())
        return true;
    if (node.failedAt.isValid() && !node.failedAt.hasExpired(retryNodeAfterMs)) {
        node.trouble = texts::clusterNodeNotAnswering.arg(where);
        return false;
    }
    try {
        openOrderDatabaseServer(db, settings_, index);
        node.failedAt.invalidate();
        node.idle.invalidate();
        return true;
    } catch (const DatabaseError& error) {
        node.failedAt.start();
        node.trouble = error.isConnectionLost() && error.serverCode() != QLatin1String("1047")
                           ? texts::clusterNodeNotAnswering.arg(where)
                           : error.text();
        return false;
    }
}

void NodeLocks::refresh(Node& node, int index) {
    node.trouble.clear();
    if (!open(node, index))
        return;
    if (node.idle.isValid() && !node.idle.hasExpired(stateFreshMs) && servesTurns(node.state))
        return;
    const QString where = serverAddress(orderDatabaseServers(settings_)[index]);
    QSqlDatabase db = QSqlDatabase::database(node.connectionName, false);
    QElapsedTimer asking;
    asking.start();
    try {
        node.state = readNodeState(db);
    } catch (const DatabaseError& error) {
        db.close();
        // A connection the server dropped (a node restarted meanwhile) is opened again at once; a node that
        // let the question wait out the read time-out is frozen or cut off, and is left alone a while.
        silent_.heardNothingFor(index, asking, settings_);
        if (!error.isConnectionLost() || silent_.isSilent(index)) {
            node.trouble =
                error.isConnectionLost() ? texts::clusterNodeNotAnswering.arg(where) : error.text();
            return;
        }
        if (!open(node, index))
            return;
        try {
            node.state = readNodeState(db);
        } catch (const DatabaseError&) {
            db.close();
            node.failedAt.start();
            node.trouble = texts::clusterNodeNotAnswering.arg(where);
            return;
        }
    }
    node.idle.start();
    if (!node.state.primary())
        node.trouble = texts::clusterNodeNotPrimary.arg(where);
    else if (!servesTurns(node.state))
        node.trouble = texts::clusterNodeNotServing.arg(where, node.state.nodeState);
}

std::unique_ptr<Turn> NodeLocks::take(const QString& name, int waitSeconds, const QString& clusterId) {
    const QList<OrderDatabaseServer> servers = orderDatabaseServers(settings_);
    const int count = int(servers.size());
    while (nodes_.size() < count) {
        const QString connectionName = uniqueConnectionName(QStringLiteral("node-lock"));
        QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
        nodes_.append({connectionName, {}, {}, {}, {}});
    }
    // Every station asks the nodes in one order, whatever order its own list has, so the first node that
    // runs decides who waits and two stations never hold a part each.
    const QList<int> order = lockingOrder(servers);
    // The nodes that serve, each member once however often the list names it, and the cluster's members
    // as the largest part that may write counts them.
    QList<int> serving;
    QSet<QString> members;
    QStringList troubles;
    int clusterSize = 0;
    QString memberAddresses;
    bool cutOff = false;
    for (const int index : order) {
        Node& node = nodes_[index];
        refresh(node, index);
        cutOff = cutOff || node.trouble == texts::clusterNodeNotPrimary.arg(serverAddress(servers[index]));
        if (node.trouble.isEmpty() && node.state.clusterId != clusterId)
            throw StationError(texts::hostListNotOneCluster.arg(serverAddress(servers[index])));
        if (!node.trouble.isEmpty()) {
            troubles << node.trouble;
            continue;
        }
        if (members.contains(node.state.member))
            continue;
        members.insert(node.state.member);
        serving << index;
        if (node.state.clusterSize > clusterSize) {
            clusterSize = node.state.clusterSize;
            memberAddresses = node.state.memberAddresses;
        }
    }
    // No node the station reaches may write: a cluster without quorum when one of them answered so,
    // else nodes that do not answer.
    if (serving.isEmpty() && cutOff)
        throw StationError(texts::clusterWithoutQuorum.arg(troubles.join(u' ')));
    if (serving.isEmpty())
        throw StationError(texts::turnWithoutMajority.arg(0).arg(count).arg(troubles.join(u' ')));
    const int majority = clusterSize / 2 + 1;
    if (count < majority)
        throw StationError(texts::hostListShortOfMajority.arg(count).arg(clusterSize).arg(memberAddresses));
    if (serving.size() < majority)
        throw StationError(
            texts::turnWithoutMajority.arg(serving.size()).arg(clusterSize).arg(troubles.join(u' ')));

    QElapsedTimer waited;
    waited.start();
    std::vector<NodeLock> locks;
    QStringList lost;
    for (qsizetype asked = 0; asked < serving.size(); ++asked) {
        // Too few nodes left to make a majority.
        if (qsizetype(locks.size()) + (serving.size() - asked) < majority)
            break;
        const int index = serving[asked];
        Node& node = nodes_[index];
        const int left = std::max(0, waitSeconds - int(waited.elapsed() / 1000));
        // A connection the node dropped since it last told its state (a restart a moment ago) is opened
        // again and asked once more.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QElapsedTimer asking;
            asking.start();
            try {
                auto lock = std::make_unique<SessionLock>(QSqlDatabase::database(node.connectionName, false),
                                                          name, left);
                // Refused: another station holds the turn, and with it this node's lock.
                if (!lock->held())
                    return std::make_unique<MajorityTurn>(std::vector<NodeLock>{}, false, silent_);
                locks.push_back({index, node.connectionName, std::move(lock)});
                break;
            } catch (const DatabaseError& error) {
                // Only a lost connection costs the node, and with it the turns it carries; any other error
                // on one lock leaves the connection and the station's other turns as they are.
                if (!error.isConnectionLost()) {
                    lost << error.text();
                    break;
                }
                QSqlDatabase::database(node.connectionName, false).close();
                node.idle.invalidate();
                silent_.heardNothingFor(index, asking, settings_);
                if (attempt == 1 || !open(node, index)) {
                    lost << texts::clusterNodeNotAnswering.arg(serverAddress(servers[index]));
                    break;
                }
            }
        }
    }
    if (qsizetype(locks.size()) >= majority)
        return std::make_unique<MajorityTurn>(std::move(locks), true, silent_);
    throw StationError(texts::turnWithoutMajority.arg(locks.size()).arg(clusterSize).arg(lost.join(u' ')));
}

} // namespace etiketpost::data
