#pragma once

#include "board/BoardViews.h"

#include <QSqlDatabase>

namespace etiketpost::board {

// Counts prepared copies as the statistics window does (its per-hour count of a week), for the week
// of the given day and the week before: today per hour, the same weekday a week ago per hour, and the
// totals of today, this week and last week. A week is the ISO 8601 week within the calendar year of
// its day, as the statistics window asks for it.
ProductionView readProduction(const QSqlDatabase& db, const QDate& today);

} // namespace etiketpost::board
