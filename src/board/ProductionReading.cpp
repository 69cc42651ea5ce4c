#include "board/ProductionReading.h"

#include "data/BoundQuery.h"

namespace etiketpost::board {

namespace {

constexpr int daysPerWeek = 7;

} // namespace

DayCounts countDayAndWeek(const QSqlDatabase& db, const QDate& day) {
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    // One range of klargjort, which its index serves.
    QSqlQuery rows = data::runBound(
        db,
        QStringLiteral("SELECT DATE(klargjort) AS dato, HOUR(klargjort) AS `time`, COUNT(*) FROM eksemplar "
                       "WHERE klargjort >= ? AND klargjort < ? GROUP BY dato, `time`"),
        {monday.startOfDay(), monday.addDays(daysPerWeek).startOfDay()});
    DayCounts counts;
    while (rows.next()) {
        const int hour = rows.value(1).toInt();
        const qint64 copies = rows.value(2).toLongLong();
        counts.weekTotal += copies;
        if (rows.value(0).toDate() == day && hour >= 0 && hour < hoursPerDay)
            counts.perHour[static_cast<size_t>(hour)] += copies;
    }
    return counts;
}

ProductionView productionOf(const QDate& today, const DayCounts& counted, const DayCounts& weekAgo) {
    ProductionView view;
    view.today = today;
    view.todayPerHour = counted.perHour;
    view.weekAgoPerHour = weekAgo.perHour;
    view.thisWeek = counted.weekTotal;
    view.lastWeek = weekAgo.weekTotal;
    for (const qint64 copies : counted.perHour)
        view.todayTotal += copies;
    return view;
}

} // namespace etiketpost::board
