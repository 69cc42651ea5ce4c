#include "stats/StampDays.h"

namespace etiketpost::stats {

namespace {

// The stamps are compared with the day after a run, so the last year must have a following day the
// server's dates can still name.
constexpr int firstYear = 1;
constexpr int lastYear = 9998;

bool isCountableYear(int year) {
    return year >= firstYear && year <= lastYear;
}

} // namespace

QList<DayRun> daysOfWeekInYear(int year, int week) {
    QList<DayRun> runs;
    if (!isCountableYear(year))
        return runs;
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
        if (day.weekNumber() != week)
            continue;
        if (!runs.isEmpty() && runs.last().last == day.addDays(-1))
            runs.last().last = day;
        else
            runs.append({day, day});
    }
    return runs;
}

} // namespace etiketpost::stats
