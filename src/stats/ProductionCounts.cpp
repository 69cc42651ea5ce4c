#include "stats/ProductionCounts.h"

#include "data/BoundQuery.h"
#include "stats/StampDays.h"

#include <cmath>
#include <limits>
#include <optional>

namespace etiketpost::stats {

namespace {

// Asked days are at most two runs (a week straddling a new year); a missing run is bound as NULL and
// matches nothing. Each run is a range of klargjort that its index serves, so a copy is counted from
// the index alone.
const QString stampedInAskedDays =
    QStringLiteral("(klargjort >= ? AND klargjort < ?) OR (klargjort >= ? AND klargjort < ?)");
constexpr int runsPerRange = 2;
// ISO 8601 weeks a calendar year may touch; a week it does not hold has no days.
constexpr int lastWeekNumber = 53;

// The result columns and the grouping (also the order of the rows) of the counts of one week.
struct WeekCount {
    const char* columns;
    const char* grouping;
};
const WeekCount perDay{"DATE(klargjort) AS dato, COUNT(*) AS antal", "dato"};
const WeekCount perHour{"HOUR(klargjort) AS `time`, DATE(klargjort) AS dato, COUNT(*) AS antal",
                        "dato, `time`"};

// The whole number a text stands for when the database compares it with its year and week numbers
// (" 7 ", "7.0", "7e0"); nothing for a text that is no whole number, also where the server's own
// conversion would read a number off the front of it ("7x").
std::optional<int> wholeNumberOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value != std::trunc(value) ||
        std::fabs(value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

QList<DayRun> askedWeekDays(const QString& yearText, const QString& weekText) {
    const std::optional<int> year = wholeNumberOf(yearText);
    const std::optional<int> week = wholeNumberOf(weekText);
    return year && week ? daysOfWeekInYear(*year, *week) : QList<DayRun>{};
}

// Each run as its first day and the day after its last.
QVariantList boundsOf(const QList<DayRun>& runs) {
    QVariantList bounds;
    for (int i = 0; i < runsPerRange; ++i) {
        if (i < runs.size()) {
            bounds << runs[i].first << runs[i].last.addDays(1);
        } else {
            bounds << QVariant(QMetaType::fromType<QDate>()) << QVariant(QMetaType::fromType<QDate>());
        }
    }
    return bounds;
}

QSqlQuery countWeek(const QSqlDatabase& db, const WeekCount& shape, const QString& yearText,
                    const QString& weekText) {
    return data::runBound(
        db,
        QStringLiteral("SELECT %1 FROM eksemplar WHERE %2 GROUP BY %3 ORDER BY %3")
            .arg(QLatin1String(shape.columns), stampedInAskedDays, QLatin1String(shape.grouping)),
        boundsOf(askedWeekDays(yearText, weekText)));
}

// One count per week number, each over that week's days of the year: the server then only counts
// index ranges instead of working out a week number for every copy of the year. A year that is no
// number asks for week 0, which has no days.
QSqlQuery countWeeksOfYear(const QSqlDatabase& db, const QString& yearText) {
    const std::optional<int> year = wholeNumberOf(yearText);
    QStringList weekCounts;
    QVariantList bounds;
    const auto countDays = [&](int week, const QList<DayRun>& days) {
        weekCounts << QStringLiteral("SELECT %1 AS uge, COUNT(*) AS antal FROM eksemplar WHERE %2")
                          .arg(week)
                          .arg(stampedInAskedDays);
        bounds << boundsOf(days);
    };
    for (int week = 1; year && week <= lastWeekNumber; ++week) {
        const QList<DayRun> days = daysOfWeekInYear(*year, week);
        if (!days.isEmpty())
            countDays(week, days);
    }
    if (weekCounts.isEmpty())
        countDays(0, {});
    return data::runBound(db,
                          QStringLiteral("SELECT uge, antal FROM (%1) AS uger WHERE antal > 0 ORDER BY uge")
                              .arg(weekCounts.join(QStringLiteral(" UNION ALL "))),
                          bounds);
}

} // namespace

ProductionCounts::ProductionCounts(QSqlDatabase db) : db_(std::move(db)) {}

CountTable ProductionCounts::count(StatisticsType type, const QString& yearText,
                                   const QString& weekText) const {
    QSqlQuery result;
    switch (type) {
    case StatisticsType::TotalPerDay:
        result = countWeek(db_, perDay, yearText, weekText);
        break;
    case StatisticsType::TotalPerWeek:
        result = countWeeksOfYear(db_, yearText);
        break;
    case StatisticsType::PerHour:
        result = countWeek(db_, perHour, yearText, weekText);
        break;
    }
    return countTableOf(result);
}

} // namespace etiketpost::stats
