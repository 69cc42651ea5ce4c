#include "stats/StampDays.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace etiketpost;

void PrintTo(const stats::DayRun& run, std::ostream* out) {
    *out << run.first.toString(Qt::ISODate).toStdString() << ".."
         << run.last.toString(Qt::ISODate).toStdString();
}

namespace {

struct WeekCase {
    int year;
    int week;
    QList<stats::DayRun> days;
};

class StampDaysTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(StampDaysTest, WeekOfYearIsTheDaysOfThatCalendarYearInThatIsoWeek) {
    const WeekCase c = GetParam();
    EXPECT_EQ(stats::daysOfWeekInYear(c.year, c.week), c.days);
}

QDate d(int year, int month, int day) {
    return QDate(year, month, day);
}

INSTANTIATE_TEST_SUITE_P(
    Weeks, StampDaysTest,
    ::testing::Values(
        // An ordinary week inside the year.
        WeekCase{2026, 30, {{d(2026, 7, 20), d(2026, 7, 26)}}},
        // Week 53 of 2026 reaches into 2027, but only its days of 2027 belong to the year 2027.
        WeekCase{2026, 53, {{d(2026, 12, 28), d(2026, 12, 31)}}},
        WeekCase{2027, 53, {{d(2027, 1, 1), d(2027, 1, 3)}}},
        // Week 1 of 2025 starts on 30 December 2024: the year 2024 has week 1 at both ends.
        WeekCase{2024, 1, {{d(2024, 1, 1), d(2024, 1, 7)}, {d(2024, 12, 30), d(2024, 12, 31)}}},
        // Week 52 of 2027 runs into 2028, so 2028 has week 52 at both ends.
        WeekCase{2028, 52, {{d(2028, 1, 1), d(2028, 1, 2)}, {d(2028, 12, 25), d(2028, 12, 31)}}},
        // Weeks the year does not hold.
        WeekCase{2025, 53, {}}, WeekCase{2026, 0, {}}, WeekCase{2026, 54, {}},
        // Years whose days the server cannot name.
        WeekCase{0, 1, {}}, WeekCase{10000, 1, {}}));

} // namespace
