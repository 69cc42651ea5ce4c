#include "app/WorkNoteCopyTable.h"

#include "data/BoundQuery.h"
#include "data/StationError.h"
#include "data/TextHelpers.h"

#include <QSqlError>

namespace etiketpost::app {

std::optional<QString> WorkNoteCopyTable::labelType(const QString& customerNo) {
    const QVariant type = data::firstValue(
        db_, QStringLiteral("SELECT labeltype FROM kunder WHERE kundenummer = ? AND labeltype <> '' LIMIT 1"),
        {customerNo});
    if (!type.isValid())
        return std::nullopt;
    return type.toString();
}

QHash<QString, QString> WorkNoteCopyTable::earlierNumbers(const QString& workNote) {
    QSqlQuery rows =
        data::runBound(db_,
                       QStringLiteral("SELECT copynr, materialenr FROM eksemplar WHERE ordrenr = ? "
                                      "AND copynr <> '' ORDER BY id"),
                       {workNote});
    QHash<QString, QString> numbers;
    while (rows.next()) {
        const QString number = data::TrimBlanks(rows.value(1).toString());
        if (!number.isEmpty() && !numbers.contains(rows.value(0).toString()))
            numbers.insert(rows.value(0).toString(), number);
    }
    return numbers;
}

QString WorkNoteCopyTable::problem(const WorkNoteCopy& copy) {
    if (!limits_)
        limits_.emplace(db_, QStringLiteral("eksemplar"));
    const std::pair<const char*, const QString*> texts[] = {
        {"ordrenr", &copy.workNote},
        {"copynr", &copy.erp.materialNo},
        {"materialenr", &copy.materialNumber},
        {"filial", &copy.erp.collectionCode10},
        {"afdeling", &copy.erp.collectionCode20},
        {"opstilling", &copy.erp.collectionCode30},
        {"delopstilling", &copy.erp.collectionCode40},
        {"faust", &copy.erp.faust},
        {"brugtkundenr", &copy.erp.sellToCustomerNo},
        {"brugtkundenavn", &copy.branchText},
        {"brugtlabeltype", &copy.labelType},
    };
    for (const auto& [column, text] : texts) {
        const QString problem = limits_->problem(QString::fromLatin1(column), *text);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QStringList WorkNoteCopyTable::replaceWorkNote(const QString& workNote, const QList<WorkNoteCopy>& copies) {
    if (!db_.transaction())
        throw data::DatabaseError(db_.lastError().text());
    try {
        data::runBound(db_, QStringLiteral("DELETE FROM eksemplar WHERE ordrenr = ?"), {workNote});
        QStringList ids;
        for (const WorkNoteCopy& copy : copies)
            ids << insert(copy);
        if (!db_.commit())
            throw data::DatabaseError(db_.lastError().text());
        return ids;
    } catch (const data::StationError&) {
        db_.rollback();
        throw;
    }
}

QString WorkNoteCopyTable::insert(const WorkNoteCopy& copy) {
    const QSqlQuery q = data::runBound(
        db_,
        QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr, filial, afdeling, "
                       "opstilling, delopstilling, faust, brugtkundenr, brugtkundenavn, brugtlabeltype) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {copy.workNote, copy.position, copy.erp.materialNo, copy.materialNumber, copy.erp.collectionCode10,
         copy.erp.collectionCode20, copy.erp.collectionCode30, copy.erp.collectionCode40, copy.erp.faust,
         copy.erp.sellToCustomerNo, copy.branchText, copy.labelType});
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        throw data::DatabaseError(QStringLiteral("Det nye eksemplar fik intet id"));
    return id.toString();
}

} // namespace etiketpost::app
