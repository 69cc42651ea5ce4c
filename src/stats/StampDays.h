#pragma once

#include <QDate>
#include <QList>

namespace etiketpost::stats {

// A run of whole days, first to last included: one range of klargjort stamps.
struct DayRun {
    QDate first;
    QDate last;
    bool operator==(const DayRun&) const = default;
};

// The days of the calendar year whose ISO 8601 week number is the given week: at most two runs,
// since only a week that straddles a new year can touch both ends of the year. Empty for a week
// the year does not hold.
QList<DayRun> daysOfWeekInYear(int year, int week);

} // namespace etiketpost::stats
