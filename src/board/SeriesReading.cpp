/*
 * Reads the active number series and the recent rate of prepared copies, then works out from both
 * how long the numbers last. The calculation touches no database: it takes the results of the two
 * reading functions.
 */
#include "board/SeriesReading.h"

#include "data/BoundQuery.h"

#include <algorithm>

namespace etiketpost::board {

namespace {

constexpr int rateDays = 7;
constexpr double workingDaysInRate = 5.0;

} // namespace

QList<SeriesView> readActiveSeries(const QSqlDatabase& db) {
    QList<SeriesView> series;
    QSqlQuery rows = data::runBound(
        db, QStringLiteral(
                "SELECT id, name, naeste, slut FROM sekvensnr WHERE status = 'aktiv' ORDER BY name, id"));
    while (rows.next()) {
        SeriesView view;
        view.id = rows.value(0).toInt();
        view.name = rows.value(1).toString();
        view.next = rows.value(2).toLongLong();
        view.end = rows.value(3).toLongLong();
        // The end itself is not counted: next 100 and end 150 leave 50. A next number past the end
        // gives 0, not a negative count.
        view.left = std::max<qint64>(0, view.end - view.next);
        series.append(view);
    }
    return series;
}

SeriesRates readSeriesRates(const QSqlDatabase& db, const QDateTime& now) {
    const QDateTime since = now.addDays(-rateDays);
    SeriesRates rates;
    rates.allPrepared =
        data::firstValue(db, QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE klargjort >= ?"), {since})
            .toLongLong();
    // IN rather than a join keeps a copy from counting twice when a customer has two active
    // series. A customer whose series are all used up is missing here, so its copies fall to the
    // shared series. Both queries use the same `since`, as one result is later subtracted from the
    // other.
    QSqlQuery rows = data::runBound(
        db,
        QStringLiteral(
            "SELECT o.kundenr, COUNT(*) FROM eksemplar e JOIN biblioteksordre o ON o.ordrenr = e.ordrenr "
            "WHERE e.klargjort >= ? AND o.kundenr IN (SELECT name FROM sekvensnr "
            "WHERE status = 'aktiv' AND naeste < slut AND name <> '') GROUP BY o.kundenr"),
        {since});
    while (rows.next())
        rates.perOwnSeries.insert(rows.value(0).toString(), rows.value(1).toLongLong());
    return rates;
}

QList<SeriesView> withWorkingDaysLeft(QList<SeriesView> series, const SeriesRates& rates) {
    QHash<QString, qint64> leftPerName;
    // Series with the same name are used as one stock, so each of them shows the days of their
    // sum.
    for (const SeriesView& view : series)
        leftPerName[view.name] += view.left;
    qint64 ownPrepared = 0;
    for (const qint64 copies : rates.perOwnSeries)
        ownPrepared += copies;
    for (SeriesView& view : series) {
        // The series without a name is the shared one and gets the copies left after the
        // customers' own.
        const qint64 prepared =
            view.name.isEmpty() ? rates.allPrepared - ownPrepared : rates.perOwnSeries.value(view.name);
        const qint64 left = leftPerName.value(view.name);
        // With 300 numbers left and 100 copies prepared in the week, 300 / (100 / 5) gives 15
        // working days. Without prepared copies the days stay unset, and the series is low only
        // when nothing is left.
        if (prepared > 0)
            view.workingDaysLeft =
                static_cast<double>(left) / (static_cast<double>(prepared) / workingDaysInRate);
        view.low = left == 0 || (view.workingDaysLeft && *view.workingDaysLeft < lowWorkingDays);
    }
    return series;
}

} // namespace etiketpost::board
