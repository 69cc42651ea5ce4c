#include "board/SpineReading.h"

#include "data/BoundQuery.h"

namespace etiketpost::board {

SpineView readSpine(const QSqlDatabase& db) {
    SpineView view;
    // Job ids are handed out in ascending order, so the lowest is the oldest job.
    QSqlQuery jobs = data::runBound(
        db, QStringLiteral("SELECT COUNT(*), (SELECT dato FROM plotryg ORDER BY id LIMIT 1) FROM plotryg"));
    if (jobs.next()) {
        view.waiting = jobs.value(0).toLongLong();
        view.oldest = jobs.value(1).toDateTime();
    }
    view.plotFolder = data::firstValue(db, QStringLiteral("SELECT setting FROM setup WHERE name = ?"),
                                       {QStringLiteral("PlotSavePath")})
                          .toString();
    return view;
}

} // namespace etiketpost::board
