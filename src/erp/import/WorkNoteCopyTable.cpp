#include "WorkNoteCopyTable.h"

#include "BoundQuery.h"
#include "StationError.h"

void WorkNoteCopyTable::removeWorkNote(const QString& workNote) {
    runBound(db_, QStringLiteral("DELETE FROM eksemplar WHERE ordrenr = ?"), {workNote});
}

std::optional<QString> WorkNoteCopyTable::labelType(const QString& customerNo) {
    const QVariant type = firstValue(
        db_, QStringLiteral("SELECT labeltype FROM kunder WHERE kundenummer = ? AND labeltype <> '' LIMIT 1"),
        {customerNo});
    if (!type.isValid())
        return std::nullopt;
    return type.toString();
}

QString WorkNoteCopyTable::insert(const WorkNoteCopy& copy) {
    const QSqlQuery q = runBound(
        db_,
        QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr, filial, afdeling, "
                       "opstilling, delopstilling, faust, brugtkundenr, brugtkundenavn, brugtlabeltype) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {copy.workNote, copy.position, copy.materialNo, copy.barCode, copy.collectionCode10,
         copy.collectionCode20, copy.collectionCode30, copy.collectionCode40, copy.faust, copy.customerNo,
         copy.branchText, copy.labelType});
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        throw DatabaseError(QStringLiteral("Det nye eksemplar fik intet id"));
    return id.toString();
}
