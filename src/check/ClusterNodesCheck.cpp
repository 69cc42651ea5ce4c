#include "check/ClusterNodesCheck.h"

#include "check/OperatorTexts.h"
#include "data/OperatorTexts.h"
#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseServers.h"
#include "data/ServerKind.h"
#include "data/StationError.h"

#include <QSet>
#include <QSqlDatabase>
#include <algorithm>
#include <optional>

namespace etiketpost::check {

namespace {

// One node as the check sees it: its line, and its state when it answered.
struct CheckedNode {
    CheckLine line;
    std::optional<data::ServerKind> state;
};

CheckedNode checkNode(const data::OrderDatabaseSettings& settings, int index, const QString& clusterId) {
    const QString where = data::serverAddress(data::orderDatabaseServers(settings)[index]);
    const QString subject = texts::clusterNodeSubject.arg(where);
    const QString name = data::uniqueConnectionName(QStringLiteral("check-node"));
    CheckedNode checked;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        try {
            data::openOrderDatabaseServer(db, settings, index);
            const data::ServerKind state = data::readServerKind(db);
            if (state.clusterId != clusterId)
                checked.line = checkFailed(subject, data::texts::hostListNotOneCluster.arg(where));
            else if (!state.synced())
                checked.line = checkFailed(subject, texts::clusterNodeBehind.arg(state.nodeState));
            else
                checked.line = checkPassed(
                    subject,
                    texts::clusterNodeServes.arg(state.nodeState).arg(state.clusterSize).arg(state.version));
            checked.state = state;
        } catch (const data::DatabaseError& error) {
            const bool silent = error.isConnectionLost() && error.serverCode() != QLatin1String("1047");
            checked.line = checkFailed(
                subject, silent ? texts::clusterNodeDown.arg(data::texts::clusterNodeNotAnswering.arg(where))
                                : asSentence(error.text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return checked;
}

} // namespace

QList<CheckLine> checkClusterNodes(const data::OrderDatabaseSettings& settings, const QString& clusterId) {
    const int listed = int(data::orderDatabaseServers(settings).size());
    QList<CheckLine> lines;
    QSet<QString> members;
    int silent = 0;
    int clusterSize = 0;
    QString memberAddresses;
    for (int index = 0; index < listed; ++index) {
        const CheckedNode node = checkNode(settings, index, clusterId);
        lines << node.line;
        if (!node.state) {
            ++silent;
            continue;
        }
        members.insert(node.state->member);
        if (node.state->clusterSize > clusterSize) {
            clusterSize = node.state->clusterSize;
            memberAddresses = node.state->memberAddresses;
        }
    }
    // The members the list names, each once however often it is listed; a node that does not answer now
    // counts, as it will once it is back.
    const int named = int(members.size()) + silent;
    if (named < clusterSize / 2 + 1)
        lines << checkFailed(
            texts::clusterMajoritySubject,
            texts::clusterMajorityNotListed.arg(named).arg(clusterSize).arg(memberAddresses));
    else
        lines << checkPassed(texts::clusterMajoritySubject,
                             texts::clusterMajorityListed.arg(std::min(named, clusterSize)).arg(clusterSize));
    return lines;
}

} // namespace etiketpost::check
