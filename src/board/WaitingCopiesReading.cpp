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
    view.count =
        data::firstValue(db, QStringLiteral("SELECT COUNT(*)") + ofLibraryOrders + numberedNotCounted)
            .toLongLong();
    if (view.count == 0)
        return view;
    // The table keeps no time of numbering; the last copy counted on the same goods-flow label is the
    // nearest stored sign of how long a copy has waited.
    QSqlQuery rows = data::runBound(
        db,
        QStringLiteral("SELECT e.materialenr, e.vksbarcode, e.ordrenr, COALESCE(l.titel, ''), "
                       "(SELECT MAX(c.klargjort) FROM eksemplar c WHERE e.vksbarcode <> '' "
                       "AND c.vksbarcode = e.vksbarcode)") +
            ofLibraryOrders +
            QStringLiteral(
                " LEFT JOIN biblioteksordrelinie l ON l.ordrenr = e.ordrenr AND l.linie = e.ordrelinie") +
            numberedNotCounted + QStringLiteral(" ORDER BY e.materialenr LIMIT ?"),
        {shown});
    while (rows.next())
        view.copies.append({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(),
                            rows.value(3).toString(), rows.value(4).toDateTime()});
    return view;
}

} // namespace etiketpost::board
