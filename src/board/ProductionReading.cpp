#include "board/ProductionReading.h"

#include "stats/ProductionCounts.h"

namespace etiketpost::board {

namespace {

constexpr int daysPerWeek = 7;

// The statistics' per-hour rows of the week holding the day: hour, date, count.
stats::CountTable perHourOfWeek(const QSqlDatabase& db, const QDate& day) {
    return stats::ProductionCounts(db).count(stats::StatisticsType::PerHour, QString::number(day.year()),
                                             QString::number(day.weekNumber()));
}

// Adds up the week's counts, and those of the one day per hour.
qint64 sumWeek(const stats::CountTable& week, const QDate& day, std::array<qint64, hoursPerDay>& dayPerHour) {
    qint64 total = 0;
    for (const QVariantList& row : week.rows) {
        const int hour = row.value(0).toInt();
        const qint64 copies = row.value(2).toLongLong();
        total += copies;
        if (row.value(1).toDate() == day && hour >= 0 && hour < hoursPerDay)
            dayPerHour[static_cast<size_t>(hour)] += copies;
    }
    return total;
}

} // namespace

ProductionView readProduction(const QSqlDatabase& db, const QDate& today) {
    ProductionView view;
    view.today = today;
    const QDate weekAgo = today.addDays(-daysPerWeek);
    view.thisWeek = sumWeek(perHourOfWeek(db, today), today, view.todayPerHour);
    view.lastWeek = sumWeek(perHourOfWeek(db, weekAgo), weekAgo, view.weekAgoPerHour);
    for (const qint64 copies : view.todayPerHour)
        view.todayTotal += copies;
    return view;
}

} // namespace etiketpost::board
