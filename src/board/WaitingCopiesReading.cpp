#include "board/WaitingCopiesReading.h"

#include "data/BoundQuery.h"

namespace etiketpost::board {

namespace {

// The index on (klargjort, copynr, materialenr) holds these copies side by side, in the order of their
// numbers. A work note's copies carry the ERP's copy number; the many that never count stay out of the
// range read, and their orders, which are no library orders, out of the result.
const QString ofLibraryOrders =
    QStringLiteral(" FROM eksemplar e JOIN biblioteksordre o ON o.ordrenr = e.ordrenr");
const QString numberedNotCounted =
    QStringLiteral(" WHERE e.klargjort IS NULL AND e.copynr = '' AND e.materialenr > ''");

} // namespace

WaitingView readWaitingCopies(const QSqlDatabase& db, int shown) {
    WaitingView view;
    QSqlQuery counted = data::runBound(db, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT e.vksbarcode)") +
                                               ofLibraryOrders + numberedNotCounted);
    if (counted.next()) {
        view.count = counted.value(0).toLongLong();
        view.labels = counted.value(1).toLongLong();
    }
    if (view.count == 0)
        return view;
    // Labels never counted first (how long they waited is not known), then the longest waits.
    QSqlQuery rows = data::runBound(
        db,
        QStringLiteral("SELECT e.vksbarcode, COUNT(*), MIN(e.materialenr), MIN(e.ordrenr), "
                       "MIN(COALESCE(l.titel, '')), "
                       "(SELECT MAX(c.klargjort) FROM eksemplar c WHERE e.vksbarcode <> '' "
                       "AND c.vksbarcode = e.vksbarcode) AS sidst") +
            ofLibraryOrders +
            QStringLiteral(
                " LEFT JOIN biblioteksordrelinie l ON l.ordrenr = e.ordrenr AND l.linie = e.ordrelinie") +
            numberedNotCounted +
            QStringLiteral(
                " GROUP BY e.vksbarcode ORDER BY sidst IS NOT NULL, sidst, MIN(e.materialenr) LIMIT ?"),
        {shown});
    while (rows.next())
        view.groups.append({rows.value(0).toString(), rows.value(1).toLongLong(), rows.value(2).toString(),
                            rows.value(3).toString(), rows.value(4).toString(), rows.value(5).toDateTime()});
    return view;
}

} // namespace etiketpost::board
