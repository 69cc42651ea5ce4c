#include "ProductionCounts.h"

#include "BoundQuery.h"
#include "StampDays.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

enum class Span { WeekOfYear, Year };

// One way of counting: the result columns, the grouping (also the order of the rows) and the days
// its year and week texts ask for.
struct CountQuery {
    const char* columns;
    const char* grouping;
    Span span;
};

constexpr CountQuery countQueries[] = {
    {"DATE(klargjort) AS dato, COUNT(*) AS antal", "dato", Span::WeekOfYear},
    {"WEEK(klargjort, 3) AS uge, COUNT(*) AS antal", "uge", Span::Year},
    {"HOUR(klargjort) AS `time`, DATE(klargjort) AS dato, COUNT(*) AS antal", "dato, `time`",
     Span::WeekOfYear},
};

// Asked days are at most two runs (a week straddling a new year); a missing run is bound as NULL and
// matches nothing.
constexpr int runsPerStatement = 2;

QString statementOf(const CountQuery& query) {
    return QStringLiteral("SELECT %1 FROM eksemplar "
                          "WHERE (klargjort >= ? AND klargjort < ?) OR (klargjort >= ? AND klargjort < ?) "
                          "GROUP BY %2 ORDER BY %2")
        .arg(QLatin1String(query.columns), QLatin1String(query.grouping));
}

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

QList<DayRun> askedDays(Span span, const QString& yearText, const QString& weekText) {
    const std::optional<int> year = wholeNumberOf(yearText);
    if (!year)
        return {};
    if (span == Span::Year)
        return daysOfYear(*year);
    const std::optional<int> week = wholeNumberOf(weekText);
    return week ? daysOfWeekInYear(*year, *week) : QList<DayRun>{};
}

// Each run as its first day and the day after its last: every stamp of the run lies in between.
QVariantList boundsOf(const QList<DayRun>& runs) {
    QVariantList bounds;
    for (int i = 0; i < runsPerStatement; ++i) {
        if (i < runs.size()) {
            bounds << runs[i].first << runs[i].last.addDays(1);
        } else {
            bounds << QVariant(QMetaType::fromType<QDate>()) << QVariant(QMetaType::fromType<QDate>());
        }
    }
    return bounds;
}

} // namespace

ProductionCounts::ProductionCounts(QSqlDatabase db) : db_(std::move(db)) {}

CountTable ProductionCounts::count(StatisticsType type, const QString& yearText,
                                   const QString& weekText) const {
    const CountQuery& query = countQueries[static_cast<int>(type)];
    QSqlQuery result = runBound(db_, statementOf(query), boundsOf(askedDays(query.span, yearText, weekText)));

    return countTableOf(result);
}
