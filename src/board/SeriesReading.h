#pragma once

#include "board/BoardViews.h"

#include <QList>
#include <QSqlDatabase>

namespace etiketpost::board {

// Fewer working days left than this marks a series.
constexpr double lowWorkingDays = 5.0;

// Every active series with the numbers it has left, and the working days they last at the rate of the
// seven days up to `now`: the copies prepared in those days (a week has five working days) for the
// customer whose number names the series, and for the shared series those of every other customer.
QList<SeriesView> readSeries(const QSqlDatabase& db, const QDateTime& now);

} // namespace etiketpost::board
