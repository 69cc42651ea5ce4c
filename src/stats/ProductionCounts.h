#pragma once

#include "stats/CountTable.h"

#include <QSqlDatabase>
#include <QString>

namespace etiketpost::stats {

// The ways of counting prepared copies, in the order the statistics window offers them.
enum class StatisticsType { TotalPerDay, TotalPerWeek, PerHour };

// Counts prepared copies by their klargjort stamp: per day of a week, per ISO 8601 week of a year,
// or per hour of the days of a week. The year is the calendar year of the stamp. The operator's
// year and week texts become ranges of stamps, so that a production table of millions of copies is
// read through the index on klargjort and never row by row.
class ProductionCounts {
public:
    explicit ProductionCounts(QSqlDatabase db);

    // A text that is no whole number finds nothing; the week text is not used per week of a year.
    // A database error throws DatabaseError with the server's text.
    CountTable count(StatisticsType type, const QString& yearText, const QString& weekText) const;

private:
    QSqlDatabase db_;
};

} // namespace etiketpost::stats
