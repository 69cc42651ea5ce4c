#include "data/CopyStore.h"

#include "data/BoundQuery.h"
#include "data/StationError.h"
#include "data/TextHelpers.h"

#include <QSqlError>

namespace etiketpost::data {

QHash<QString, QString> CopyStore::earlierNumbers(const QString& workNote) {
    QSqlQuery rows = runBound(db_,
                              QStringLiteral("SELECT copynr, materialenr FROM eksemplar WHERE ordrenr = ? "
                                             "AND copynr <> '' ORDER BY id"),
                              {workNote});
    QHash<QString, QString> numbers;
    while (rows.next()) {
        const QString number = TrimBlanks(rows.value(1).toString());
        if (!number.isEmpty() && !numbers.contains(rows.value(0).toString()))
            numbers.insert(rows.value(0).toString(), number);
    }
    return numbers;
}

QString CopyStore::problem(const NewCopy& copy) {
    if (!limits_)
        limits_.emplace(db_, QStringLiteral("eksemplar"));
    const std::pair<const char*, const QString*> texts[] = {
        {"ordrenr", &copy.ordrenr},
        {"copynr", &copy.copynr},
        {"materialenr", &copy.materialenr},
        {"filial", &copy.location.filial},
        {"afdeling", &copy.location.afdeling},
        {"opstilling", &copy.location.opstilling},
        {"delopstilling", &copy.location.delopstilling},
        {"faust", &copy.faust},
        {"brugtkundenr", &copy.brugtkundenr},
        {"brugtkundenavn", &copy.brugtkundenavn},
        {"brugtlabeltype", &copy.brugtlabeltype},
    };
    for (const auto& [column, text] : texts) {
        const QString problem = limits_->problem(QString::fromLatin1(column), *text);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QStringList CopyStore::replaceOrderCopies(const QString& orderNumber, const QList<NewCopy>& copies) {
    if (!db_.transaction())
        throw DatabaseError(db_.lastError().text());
    try {
        runBound(db_, QStringLiteral("DELETE FROM eksemplar WHERE ordrenr = ?"), {orderNumber});
        QStringList ids;
        for (const NewCopy& copy : copies)
            ids << insert(copy);
        if (!db_.commit())
            throw DatabaseError(db_.lastError().text());
        return ids;
    } catch (const StationError&) {
        db_.rollback();
        throw;
    }
}

QString CopyStore::insert(const NewCopy& copy) {
    const QSqlQuery q = runBound(
        db_,
        QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr, filial, afdeling, "
                       "opstilling, delopstilling, faust, brugtkundenr, brugtkundenavn, brugtlabeltype) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {copy.ordrenr, copy.ordrelinie, copy.copynr, copy.materialenr, copy.location.filial,
         copy.location.afdeling, copy.location.opstilling, copy.location.delopstilling, copy.faust,
         copy.brugtkundenr, copy.brugtkundenavn, copy.brugtlabeltype});
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        throw DatabaseError(QStringLiteral("Det nye eksemplar fik intet id"));
    return id.toString();
}

} // namespace etiketpost::data
