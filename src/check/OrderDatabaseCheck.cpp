#include "check/OrderDatabaseCheck.h"

#include "data/BoundQuery.h"
#include "data/MaterialNumberSeries.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StationError.h"
#include "data/StationTables.h"
#include "data/TDM.h"

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>

namespace etiketpost::check {

namespace {

const QString connectionSubject = QStringLiteral("Ordredatabase");
const QString seriesLockSubject = QStringLiteral("Lås på sekvensnr");
const QString sharedSeriesSubject = QStringLiteral("Fælles nummerserie");
const QString schemaFile = QStringLiteral("/usr/share/etiketpost/schema.sql");

QString tableSubject(const QString& table) {
    return QStringLiteral("Tabel %1").arg(table);
}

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
    const QString subject = tableSubject(table.name);
    if (!found.contains(table.name))
        return checkFailed(subject,
                           QStringLiteral("findes ikke i %1, eller %2 må ikke læse den. Opret den med %3, "
                                          "og giv %2 ret til den.")
                               .arg(settings.database, settings.user, schemaFile));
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
        problems << (missing.size() == 1 ? QStringLiteral("mangler kolonnen %1; tilføj den som i %2")
                                         : QStringLiteral("mangler kolonnerne %1; tilføj dem som i %2"))
                        .arg(missing.join(QStringLiteral(", ")), schemaFile);
    if (!notLatin1.isEmpty())
        problems << QStringLiteral(
                        "tekst i et andet tegnsæt end latin1: %1; ret med ALTER TABLE %2 CONVERT TO "
                        "CHARACTER SET latin1")
                        .arg(notLatin1.join(QStringLiteral(", ")), table.name);
    if (!problems.isEmpty())
        return checkFailed(subject, problems.join(QStringLiteral("; ")) + u'.');
    return checkPassed(subject, QStringLiteral("%1 kolonner, tekst i latin1").arg(table.columns.size()));
}

CheckLine seriesLockLine(data::TakenNumber::Failure failure, const QString& serverText,
                         const data::OrderDatabaseSettings& settings) {
    switch (failure) {
    case data::TakenNumber::Failure::None:
        return checkPassed(seriesLockSubject,
                           QStringLiteral("%1 må låse tabellen og tage numre").arg(settings.user));
    case data::TakenNumber::Failure::LockTimeout:
        return checkFailed(
            seriesLockSubject,
            QStringLiteral("en anden forbindelse holdt sekvensnr låst i hele ventetiden (%1 s). "
                           "Find den station eller det program, der holder låsen.")
                .arg(settings.lockWaitTimeoutSeconds));
    default:
        return checkFailed(seriesLockSubject,
                           QStringLiteral("%1 Giv %2 ret til LOCK TABLES, SELECT og UPDATE på %3.sekvensnr.")
                               .arg(asSentence(serverText), settings.user, settings.database));
    }
}

CheckLine sharedSeriesLine(data::TDM& dm) {
    qint64 left = 0;
    try {
        left = dm.RemainingNumbers();
    } catch (const data::DatabaseError& error) {
        return checkFailed(sharedSeriesSubject, error.text());
    }
    if (left <= 0)
        return checkFailed(sharedSeriesSubject,
                           QStringLiteral("ingen numre tilbage. Opret en ny serie i sekvensnr med tomt name, "
                                          "status 'aktiv' og naeste mindre end slut."));
    return checkPassed(sharedSeriesSubject, data::remainingNumbersText(left));
}

} // namespace

QList<CheckLine> checkOrderDatabase(const data::OrderDatabaseSettings& settings, const QString& host) {
    if (const auto missing = missingSqlDriver(connectionSubject, QStringLiteral("QMYSQL"),
                                              QStringLiteral("MySQL"), QStringLiteral("libqt6sql6-mysql")))
        return {*missing};
    QList<CheckLine> lines;
    data::TDM dm(settings);
    try {
        dm.ConnectOrderDatabase(host);
    } catch (const data::DatabaseError& error) {
        lines << checkFailed(
            connectionSubject,
            QStringLiteral("%1 kan ikke åbnes: %2 Ret Host, Port, Socket, User og Password under "
                           "[OrderDatabase] i konfigurationen.")
                .arg(data::describeOrderDatabase(dm.settings()), asSentence(error.text())));
        return lines;
    }
    lines << checkPassed(connectionSubject, data::describeOrderDatabase(dm.settings()));
    try {
        const ColumnSets found = columnSets(dm.connection());
        for (const data::StationTable& table : data::stationTables())
            lines << checkTable(table, found, dm.settings());
    } catch (const data::DatabaseError& error) {
        lines << checkFailed(QStringLiteral("Tabeller"),
                             QStringLiteral("kan ikke læses: %1").arg(error.text()));
    }
    // The same lock and wait as taking a number, let go at once.
    QString serverText;
    const data::TakenNumber::Failure lock = data::MaterialNumberSeries(dm.settings()).tryLock(serverText);
    lines << seriesLockLine(lock, serverText, dm.settings());
    // Counting waits for a lock another connection holds, so a held series is not counted.
    if (lock == data::TakenNumber::Failure::LockTimeout)
        lines << checkFailed(sharedSeriesSubject,
                             QStringLiteral("ikke talt, mens en anden forbindelse holder "
                                            "sekvensnr låst."));
    else
        lines << sharedSeriesLine(dm);
    return lines;
}

} // namespace etiketpost::check
