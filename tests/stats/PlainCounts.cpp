#include "PlainCounts.h"

#include "data/BoundQuery.h"

using namespace etiketpost;

stats::CountTable plainCounts(const QSqlDatabase& db, stats::StatisticsType type, const QString& yearText,
                              const QString& weekText) {
    QSqlQuery result;
    switch (type) {
    case stats::StatisticsType::TotalPerDay:
        result =
            data::runBound(db,
                           QStringLiteral("SELECT DATE(klargjort) AS dato, COUNT(*) AS antal FROM eksemplar "
                                          "WHERE WEEK(klargjort, 3) = ? AND YEAR(klargjort) = ? "
                                          "GROUP BY dato ORDER BY dato"),
                           {weekText, yearText});
        break;
    case stats::StatisticsType::TotalPerWeek:
        result = data::runBound(
            db,
            QStringLiteral("SELECT WEEK(klargjort, 3) AS uge, COUNT(*) AS antal FROM eksemplar "
                           "WHERE YEAR(klargjort) = ? GROUP BY uge ORDER BY uge"),
            {yearText});
        break;
    case stats::StatisticsType::PerHour:
        result = data::runBound(db,
                                QStringLiteral("SELECT HOUR(klargjort) AS `time`, DATE(klargjort) AS dato, "
                                               "COUNT(*) AS antal FROM eksemplar "
                                               "WHERE WEEK(klargjort, 3) = ? AND YEAR(klargjort) = ? "
                                               "GROUP BY dato, `time` ORDER BY dato, `time`"),
                                {weekText, yearText});
        break;
    }
    return stats::countTableOf(result);
}
