#include "data/CopyStore.h"

#include "data/BoundQuery.h"
#include "data/OperatorTexts.h"
#include "data/StationError.h"
#include "data/TextHelpers.h"

#include <QSqlError>

namespace etiketpost::data {

QList<EarlierCopy> CopyStore::earlierCopies(const QString& workNote) {
    QSqlQuery rows =
        runBound(db_,
                 QStringLiteral("SELECT copynr, materialenr, faust, brugtkundenr, filial, afdeling, "
                                "opstilling, delopstilling FROM eksemplar WHERE ordrenr = ? "
                                "ORDER BY ordrelinie, id"),
                 {workNote});
    QList<EarlierCopy> copies;
    while (rows.next()) {
        const QString number = TrimBlanks(rows.value(1).toString());
        if (!number.isEmpty())
            copies.append({rows.value(0).toString(),
                           number,
                           rows.value(2).toString(),
                           rows.value(3).toString(),
                           {rows.value(4).toString(), rows.value(5).toString(), rows.value(6).toString(),
                            rows.value(7).toString()}});
    }
    return copies;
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

namespace {

// Rows per INSERT: a work note of a few hundred copies goes in a few statements, each well inside the
// server's packet and placeholder limits.
constexpr qsizetype rowsPerInsert = 100;

const QString insertHead = QStringLiteral(
    "INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr, filial, afdeling, opstilling, "
    "delopstilling, faust, brugtkundenr, brugtkundenavn, brugtlabeltype) VALUES ");
const QString rowPlaceholders = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

void appendValues(QVariantList& values, const NewCopy& copy) {
    values << copy.ordrenr << copy.ordrelinie << copy.copynr << copy.materialenr << copy.location.filial
           << copy.location.afdeling << copy.location.opstilling << copy.location.delopstilling << copy.faust
           << copy.brugtkundenr << copy.brugtkundenavn << copy.brugtlabeltype;
}

} // namespace

QStringList CopyStore::replaceOrderCopies(const QString& orderNumber, const QList<NewCopy>& copies) {
    if (!db_.transaction())
        throw DatabaseError(db_.lastError().text());
    try {
        runBound(db_, QStringLiteral("DELETE FROM eksemplar WHERE ordrenr = ?"), {orderNumber});
        for (qsizetype first = 0; first < copies.size(); first += rowsPerInsert)
            insertRows(copies.mid(first, rowsPerInsert));
        const QStringList ids = idsOfOrder(orderNumber);
        if (ids.size() != copies.size())
            throw DatabaseError(texts::copiesNotStoredWhole.arg(orderNumber, QString::number(ids.size()),
                                                                QString::number(copies.size())));
        if (!db_.commit())
            throw DatabaseError(db_.lastError().text());
        return ids;
    } catch (const StationError&) {
        db_.rollback();
        throw;
    }
}

void CopyStore::insertRows(const QList<NewCopy>& copies) {
    QStringList rows;
    QVariantList values;
    for (const NewCopy& copy : copies) {
        rows << rowPlaceholders;
        appendValues(values, copy);
    }
    runBound(db_, insertHead + rows.join(QStringLiteral(", ")), values);
}

QStringList CopyStore::idsOfOrder(const QString& orderNumber) {
    // Read back, not counted on from the first id: a cluster hands out ids in steps of its own, and
    // interleaved with other stations. The rows of one INSERT get rising ids in the order they were
    // given, each INSERT above the one before, and the order's rows are all this transaction's.
    QSqlQuery rows = runBound(db_, QStringLiteral("SELECT id FROM eksemplar WHERE ordrenr = ? ORDER BY id"),
                              {orderNumber});
    QStringList ids;
    while (rows.next())
        ids << rows.value(0).toString();
    return ids;
}

} // namespace etiketpost::data
