#pragma once

#include "board/BoardViews.h"

#include <QSqlDatabase>

namespace etiketpost::board {

// One day's prepared copies per hour, and the total of its week.
struct DayCounts {
    std::array<qint64, hoursPerDay> perHour{};
    qint64 weekTotal = 0;
};

// Counts prepared copies as the statistics window does (its per-hour count of a week) for the week of
// the day: a week is the ISO 8601 week within the calendar year of its day, as that window asks for it.
DayCounts countDayAndWeek(const QSqlDatabase& db, const QDate& day);

// Today beside the same weekday a week ago, with the totals of today, this week and last week.
ProductionView productionOf(const QDate& today, const DayCounts& counted, const DayCounts& weekAgo);

} // namespace etiketpost::board
