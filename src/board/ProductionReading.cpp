#include "board/ProductionReading.h"

#include "stats/ProductionCounts.h"

namespace etiketpost::board {

DayCounts countDayAndWeek(const QSqlDatabase& db, const QDate& day) {
    const stats::CountTable week = stats::ProductionCounts(db).count(
        stats::StatisticsType::PerHour, QString::number(day.year()), QString::number(day.weekNumber()));
    DayCounts counts;
    for (const QVariantList& row : week.rows) {
        const int hour = row.value(0).toInt();
        const qint64 copies = row.value(2).toLongLong();
        counts.weekTotal += copies;
        if (row.value(1).toDate() == day && hour >= 0 && hour < hoursPerDay)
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
