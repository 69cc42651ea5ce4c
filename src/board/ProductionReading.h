#pragma once

#include "board/BoardViews.h"

#include <QSqlDatabase>

namespace etiketpost::board {

// One day's prepared copies per hour, and the total of its week.
struct DayCounts {
    std::array<qint64, hoursPerDay> perHour{};
    qint64 weekTotal = 0;
};

// Counts the copies prepared (stamped klargjort) in the day's ISO 8601 week, Monday to Sunday, across a
// new year too. The statistics window asks for a week within one calendar year; on a board that shows
// "this week" and "last week" that would leave out the days of the other year.
DayCounts countDayAndWeek(const QSqlDatabase& db, const QDate& day);

// Today beside the same weekday a week ago, with the totals of today, this week and last week.
ProductionView productionOf(const QDate& today, const DayCounts& counted, const DayCounts& weekAgo);

} // namespace etiketpost::board
