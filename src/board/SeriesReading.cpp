#include "board/SeriesReading.h"

#include "data/BoundQuery.h"

#include <QHash>
#include <algorithm>

namespace etiketpost::board {

namespace {

constexpr int rateDays = 7;
constexpr double workingDaysInRate = 5.0;

// Copies prepared since the time, per customer that has a usable series of its own.
QHash<QString, qint64> preparedPerOwnSeries(const QSqlDatabase& db, const QDateTime& since) {
    QHash<QString, qint64> counts;
    QSqlQuery rows = data::runBound(
        db,
        QStringLiteral(
            "SELECT o.kundenr, COUNT(*) FROM eksemplar e JOIN biblioteksordre o ON o.ordrenr = e.ordrenr "
            "WHERE e.klargjort >= ? AND o.kundenr IN (SELECT name FROM sekvensnr "
            "WHERE status = 'aktiv' AND naeste < slut AND name <> '') GROUP BY o.kundenr"),
        {since});
    while (rows.next())
        counts.insert(rows.value(0).toString(), rows.value(1).toLongLong());
    return counts;
}

} // namespace

QList<SeriesView> readSeries(const QSqlDatabase& db, const QDateTime& now) {
    QList<SeriesView> series;
    QSqlQuery rows = data::runBound(
        db, QStringLiteral(
                "SELECT id, name, naeste, slut FROM sekvensnr WHERE status = 'aktiv' ORDER BY name, id"));
    QHash<QString, qint64> leftPerName;
    bool ownSeries = false;
    while (rows.next()) {
        SeriesView view;
        view.id = rows.value(0).toInt();
        view.name = rows.value(1).toString();
        view.next = rows.value(2).toLongLong();
        view.end = rows.value(3).toLongLong();
        view.left = std::max<qint64>(0, view.end - view.next);
        leftPerName[view.name] += view.left;
        ownSeries = ownSeries || (!view.name.isEmpty() && view.left > 0);
        series.append(view);
    }
    if (series.isEmpty())
        return series;

    const QDateTime since = now.addDays(-rateDays);
    const qint64 allPrepared =
        data::firstValue(db, QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE klargjort >= ?"), {since})
            .toLongLong();
    const QHash<QString, qint64> own = ownSeries ? preparedPerOwnSeries(db, since) : QHash<QString, qint64>{};
    qint64 ownPrepared = 0;
    for (const qint64 copies : own)
        ownPrepared += copies;

    for (SeriesView& view : series) {
        const qint64 prepared = view.name.isEmpty() ? allPrepared - ownPrepared : own.value(view.name);
        const qint64 left = leftPerName.value(view.name);
        if (prepared > 0)
            view.workingDaysLeft =
                static_cast<double>(left) / (static_cast<double>(prepared) / workingDaysInRate);
        view.low = left == 0 || (view.workingDaysLeft && *view.workingDaysLeft < lowWorkingDays);
    }
    return series;
}

} // namespace etiketpost::board
