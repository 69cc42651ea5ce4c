/*
 * Runs the order-database statements of the work-note import through bound queries: clearing a
 * work note's rows in eksemplar, looking up a label type in kunder, and adding one row.
 */
#include "WorkNoteCopyTable.h"

#include "BoundQuery.h"
#include "StationError.h"

void WorkNoteCopyTable::removeWorkNote(const QString& workNote) {
    runBound(db_, QStringLiteral("DELETE FROM eksemplar WHERE ordrenr = ?"), {workNote});
}

std::optional<QString> WorkNoteCopyTable::labelType(const QString& customerNo) {
    // The query skips empty and NULL label types itself, so an unknown customer and one without a
    // type both end as an invalid value.
    const QVariant type = firstValue(
        db_, QStringLiteral("SELECT labeltype FROM kunder WHERE kundenummer = ? AND labeltype <> '' LIMIT 1"),
        {customerNo});
    if (!type.isValid())
        return std::nullopt;
    return type.toString();
}

QString WorkNoteCopyTable::insert(const WorkNoteCopy& copy) {
    // Values bind by position and must keep the column order: copynr takes the ERP's materialNo,
    // materialenr the bar code or series number.
    const QSqlQuery q = runBound(
        db_,
        QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr, filial, afdeling, "
                       "opstilling, delopstilling, faust, brugtkundenr, brugtkundenavn, brugtlabeltype) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {copy.workNote, copy.position, copy.erp.materialNo, copy.materialNumber, copy.erp.collectionCode10,
         copy.erp.collectionCode20, copy.erp.collectionCode30, copy.erp.collectionCode40, copy.erp.faust,
         copy.erp.sellToCustomerNo, copy.branchText, copy.labelType});
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        throw DatabaseError(QStringLiteral("Det nye eksemplar fik intet id"));
    return id.toString();
}
