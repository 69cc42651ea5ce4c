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

// Each sums the hourly counts of klargjort_timer, which the order database keeps in step with
// every klargjort stamp, so even a year asks for at most some nine thousand rows. An hour whose
// copies were all unstamped again counts 0 and is left out, as it would be when counting copies.
constexpr CountQuery countQueries[] = {
    {"dato, CAST(SUM(antal) AS SIGNED) AS antal", "dato", Span::WeekOfYear},
    {"WEEK(dato, 3) AS uge, CAST(SUM(antal) AS SIGNED) AS antal", "uge", Span::Year},
    {"`time`, dato, CAST(SUM(antal) AS SIGNED) AS antal", "dato, `time`", Span::WeekOfYear},
};

// Asked days are at most two runs (a week straddling a new year); a missing run is bound as NULL and
// matches nothing.
constexpr int runsPerStatement = 2;

QString statementOf(const CountQuery& query) {
    return QStringLiteral("SELECT %1 FROM klargjort_timer "
                          "WHERE (dato >= ? AND dato < ?) OR (dato >= ? AND dato < ?) "
                          "GROUP BY %2 HAVING SUM(antal) > 0 ORDER BY %2")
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

// Each run as its first day and the day after its last.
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
