#pragma once

#include "board/BoardViews.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>

namespace etiketpost::board {

// Fewer working days left than this marks a series.
constexpr double lowWorkingDays = 5.0;

// The copies prepared in the seven days up to a moment: all of them, and those of each customer that
// has a usable series of its own (which take their numbers from it).
struct SeriesRates {
    qint64 allPrepared = 0;
    QHash<QString, qint64> perOwnSeries;
};

// Every active series with the numbers it has left, by name and id.
QList<SeriesView> readActiveSeries(const QSqlDatabase& db);

SeriesRates readSeriesRates(const QSqlDatabase& db, const QDateTime& now);

// The series with the working days their names' numbers last at those rates (a week has five working
// days): for a customer's series its own copies, for the shared series those of every other customer.
// Marked when used up or under five working days.
QList<SeriesView> withWorkingDaysLeft(QList<SeriesView> series, const SeriesRates& rates);

} // namespace etiketpost::board
