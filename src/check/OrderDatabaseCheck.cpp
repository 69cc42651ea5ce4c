#include "check/OrderDatabaseCheck.h"

#include "check/ClusterNodesCheck.h"
#include "check/OperatorTexts.h"
#include "data/BoundQuery.h"
#include "data/MaterialNumberSeries.h"
#include "data/OrderDatabaseConnection.h"
#include "data/ServerKind.h"
#include "data/StationError.h"
#include "data/StationTables.h"
#include "data/TDM.h"

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>

namespace etiketpost::check {

namespace {

const QString schemaFile = QStringLiteral("/usr/share/etiketpost/schema.sql");

// Column name (lower case) to its character set (empty for a column without text), per table.
using ColumnSets = QHash<QString, QHash<QString, QString>>;

ColumnSets columnSets(const QSqlDatabase& db) {
    ColumnSets tables;
    QSqlQuery q =
        data::runBound(db, QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COALESCE(CHARACTER_SET_NAME, '') "
                                          "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()"));
    while (q.next())
        tables[q.value(0).toString()][q.value(1).toString().toLower()] = q.value(2).toString();
    return tables;
}

CheckLine checkTable(const data::StationTable& table, const ColumnSets& found,
                     const data::OrderDatabaseSettings& settings) {
    const QString subject = texts::tableSubject.arg(table.name);
    if (!found.contains(table.name))
        return checkFailed(subject, texts::tableMissing.arg(settings.database, settings.user, schemaFile));
    const QHash<QString, QString>& columns = found[table.name];
    QStringList missing;
    QStringList notLatin1;
    for (const QString& column : table.columns) {
        const auto it = columns.constFind(column.toLower());
        if (it == columns.constEnd())
            missing << column;
        else if (!it->isEmpty() && *it != QLatin1String("latin1"))
            notLatin1 << QStringLiteral("%1 (%2)").arg(column, *it);
    }
    QStringList problems;
    if (!missing.isEmpty())
        problems << (missing.size() == 1 ? texts::columnMissing : texts::columnsMissing)
                        .arg(missing.join(QStringLiteral(", ")), schemaFile);
    if (!notLatin1.isEmpty())
        problems << texts::columnsNotLatin1.arg(notLatin1.join(QStringLiteral(", ")), table.name);
    if (!problems.isEmpty())
        return checkFailed(subject, problems.join(QStringLiteral("; ")) + u'.');
    return checkPassed(subject, texts::tableRight.arg(table.columns.size()));
}

CheckLine seriesLockLine(data::TakenNumber::Failure failure, const QString& serverText,
                         const data::OrderDatabaseSettings& settings) {
    switch (failure) {
    case data::TakenNumber::Failure::None:
        return checkPassed(texts::seriesLockSubject, texts::seriesLockable.arg(settings.user));
    case data::TakenNumber::Failure::LockTimeout:
        return checkFailed(texts::seriesLockSubject,
                           texts::seriesHeldAllTheWait.arg(settings.lockWaitTimeoutSeconds));
    default:
        return checkFailed(
            texts::seriesLockSubject,
            texts::seriesNotLockable.arg(asSentence(serverText), settings.user, settings.database));
    }
}

CheckLine mainNodeLine(const data::ServerKind& kind) {
    const QString state = kind.nodeState.isEmpty() ? QStringLiteral("?") : kind.nodeState;
    const QString status = kind.clusterStatus.isEmpty() ? QStringLiteral("?") : kind.clusterStatus;
    if (!kind.synced())
        return checkFailed(texts::serverKindSubject,
                           texts::clusterNodeNotSynced.arg(QString::number(kind.clusterSize), kind.version,
                                                           state, status));
    return checkPassed(texts::serverKindSubject,
                       texts::clusterNode.arg(QString::number(kind.clusterSize), kind.version, state, status));
}

// The server, and on a cluster every listed node.
QList<CheckLine> serverKindLines(data::TDM& dm) {
    data::ServerKind kind;
    try {
        kind = data::readServerKind(dm.connection());
    } catch (const data::DatabaseError& error) {
        return {checkFailed(texts::serverKindSubject, error.text())};
    }
    if (!kind.cluster)
        return {checkPassed(texts::serverKindSubject, texts::singleServer.arg(kind.version))};
    return QList<CheckLine>{mainNodeLine(kind)} + checkClusterNodes(dm.settings(), kind.clusterId);
}

CheckLine sharedSeriesLine(data::TDM& dm) {
    qint64 left = 0;
    try {
        left = dm.RemainingNumbers();
    } catch (const data::DatabaseError& error) {
        return checkFailed(texts::sharedSeriesSubject, error.text());
    }
    if (left <= 0)
        return checkFailed(texts::sharedSeriesSubject, texts::seriesUsedUp);
    return checkPassed(texts::sharedSeriesSubject, data::remainingNumbersText(left));
}

} // namespace

QList<CheckLine> checkOrderDatabase(const data::OrderDatabaseSettings& settings, const QString& host) {
    if (const auto missing = missingSqlDriver(texts::orderDatabaseSubject, QStringLiteral("QMYSQL"),
                                              QStringLiteral("MySQL"), QStringLiteral("libqt6sql6-mysql")))
        return {*missing};
    QList<CheckLine> lines;
    data::TDM dm(settings);
    try {
        dm.ConnectOrderDatabase(host);
    } catch (const data::DatabaseError& error) {
        lines << checkFailed(texts::orderDatabaseSubject,
                             texts::orderDatabaseNotOpened.arg(data::describeOrderDatabase(dm.settings()),
                                                               asSentence(error.text())));
        return lines;
    }
    lines << checkPassed(texts::orderDatabaseSubject, data::describeOrderDatabase(dm.settings()));
    lines << serverKindLines(dm);
    try {
        const ColumnSets found = columnSets(dm.connection());
        for (const data::StationTable& table : data::stationTables())
            lines << checkTable(table, found, dm.settings());
    } catch (const data::DatabaseError& error) {
        lines << checkFailed(texts::tablesSubject, texts::tablesUnreadable.arg(error.text()));
    }
    // The same lock and wait as taking a number, let go at once.
    QString serverText;
    data::SilentServers silent;
    const data::TakenNumber::Failure lock =
        data::MaterialNumberSeries(dm.settings(), silent).tryLock(serverText);
    lines << seriesLockLine(lock, serverText, dm.settings());
    // Counting waits for a lock another connection holds, so a held series is not counted.
    if (lock == data::TakenNumber::Failure::LockTimeout)
        lines << checkFailed(texts::sharedSeriesSubject, texts::seriesNotCounted);
    else
        lines << sharedSeriesLine(dm);
    return lines;
}

} // namespace etiketpost::check
