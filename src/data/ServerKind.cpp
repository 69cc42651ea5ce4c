/*
 * Asks the server for its variables and, when wsrep_on is ON, for its wsrep status as well, and
 * gathers both answers in one ServerKind. Each answer becomes a map from name to value, where a
 * name the server did not send reads as empty text, or as 0 for the cluster size.
 */
#include "data/ServerKind.h"

#include "data/BoundQuery.h"

#include <QHash>

namespace etiketpost::data {

namespace {

// Names are lowered as they are stored, so look-ups must use lower case.
QHash<QString, QString> namedValues(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery rows = runBound(db, statement);
    QHash<QString, QString> values;
    while (rows.next())
        values.insert(rows.value(0).toString().toLower(), rows.value(1).toString());
    return values;
}

} // namespace

ServerKind readNodeState(const QSqlDatabase& db) {
    const QHash<QString, QString> status = namedValues(
        db,
        QStringLiteral("SHOW STATUS WHERE Variable_name IN ('wsrep_cluster_size', 'wsrep_cluster_status', "
                       "'wsrep_local_state_comment', 'wsrep_cluster_state_uuid', 'wsrep_gcomm_uuid', "
                       "'wsrep_incoming_addresses', 'wsrep_local_index')"));
    ServerKind kind;
    // Set without asking: the caller must already know the server is a cluster node.
    kind.cluster = true;
    kind.clusterSize = status.value(QStringLiteral("wsrep_cluster_size")).toInt();
    kind.clusterStatus = status.value(QStringLiteral("wsrep_cluster_status"));
    kind.nodeState = status.value(QStringLiteral("wsrep_local_state_comment"));
    kind.clusterId = status.value(QStringLiteral("wsrep_cluster_state_uuid"));
    // A provider older than Galera 4 names no node id; the node's place in the members is as telling.
    kind.member = status.value(QStringLiteral("wsrep_gcomm_uuid"));
    // With no node id and a local index of 2, member becomes "#2".
    if (kind.member.isEmpty())
        kind.member = QStringLiteral("#") + status.value(QStringLiteral("wsrep_local_index"));
    kind.memberAddresses = status.value(QStringLiteral("wsrep_incoming_addresses"));
    return kind;
}

ServerKind readServerKind(const QSqlDatabase& db) {
    const QHash<QString, QString> variables =
        namedValues(db, QStringLiteral("SHOW VARIABLES WHERE Variable_name IN ('version', 'wsrep_on')"));
    const bool cluster =
        variables.value(QStringLiteral("wsrep_on")).compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
    // Without a wsrep_on row the value is empty, not ON, so the defaults stay and no second
    // statement runs.
    ServerKind kind = cluster ? readNodeState(db) : ServerKind{};
    kind.version = variables.value(QStringLiteral("version"));
    return kind;
}

} // namespace etiketpost::data
