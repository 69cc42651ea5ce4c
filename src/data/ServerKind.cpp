/*
 * Asks for the version and wsrep_on first, and sends the second question only when wsrep_on is ON,
 * so a single server gets one statement and keeps the struct's defaults.
 */
#include "data/ServerKind.h"

#include "data/BoundQuery.h"

#include <QHash>

namespace etiketpost::data {

namespace {

// Keys are lowercased so that the lookups match whatever case the server answers in. A name the
// server does not report reads as an empty text, and so as 0 for the cluster size.
QHash<QString, QString> namedValues(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery rows = runBound(db, statement);
    QHash<QString, QString> values;
    while (rows.next())
        values.insert(rows.value(0).toString().toLower(), rows.value(1).toString());
    return values;
}

} // namespace

ServerKind readServerKind(const QSqlDatabase& db) {
    ServerKind kind;
    const QHash<QString, QString> variables =
        namedValues(db, QStringLiteral("SHOW VARIABLES WHERE Variable_name IN ('version', 'wsrep_on')"));
    kind.version = variables.value(QStringLiteral("version"));
    kind.cluster = variables.value(QStringLiteral("wsrep_on")).compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
    if (!kind.cluster)
        return kind;
    const QHash<QString, QString> status = namedValues(
        db, QStringLiteral("SHOW STATUS WHERE Variable_name IN ('wsrep_cluster_size', "
                           "'wsrep_cluster_status', 'wsrep_local_state_comment')"));
    kind.clusterSize = status.value(QStringLiteral("wsrep_cluster_size")).toInt();
    kind.clusterStatus = status.value(QStringLiteral("wsrep_cluster_status"));
    kind.nodeState = status.value(QStringLiteral("wsrep_local_state_comment"));
    return kind;
}

} // namespace etiketpost::data
