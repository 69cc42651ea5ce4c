#include "erp/ErpQueries.h"

#include "data/BoundQuery.h"
#include "erp/ErpConnection.h"

#include <QSqlQuery>

namespace etiketpost::erp {

namespace {

// A faust number is shorter than an ISBN-13; from 13 characters on the key is an ISBN.
constexpr qsizetype IsbnLength = 13;
// Setup rows that belong to a customer rather than an item.
constexpr int CustomerSetupSource = 1;

QString text(const QSqlQuery& q, int column) {
    return q.value(column).toString();
}

} // namespace

ErpQueries::ErpQueries(ErpConnection& connection)
    : connection_(connection),
      statements_(connection.settings().schema, connection.settings().companyPrefix) {}

QList<ItemPreparationRow> ErpQueries::itemPreparation(const QString& key) {
    const QString statement =
        key.size() < IsbnLength ? statements_.itemPreparationByFaust() : statements_.itemPreparationByIsbn();
    QSqlQuery q = data::runBound(connection_.database(), statement, {key});
    QList<ItemPreparationRow> rows;
    while (q.next())
        rows.append({text(q, 0), text(q, 1), text(q, 2), text(q, 3)});
    return rows;
}

std::optional<PrintValue> ErpQueries::printValue(const QString& printCode, const QString& prepCode) {
    QSqlQuery q = data::runBound(connection_.database(), statements_.printValue(), {printCode, prepCode});
    if (!q.next())
        return std::nullopt;
    return PrintValue{text(q, 0), text(q, 1), text(q, 2), text(q, 3)};
}

double ErpQueries::workNoteQuantity(const QString& workNote) {
    return data::firstValue(connection_.database(), statements_.workNoteQuantity(), {workNote}).toDouble();
}

QList<WorkNoteItemRow> ErpQueries::workNoteItems(const QString& workNote) {
    QSqlQuery q = data::runBound(connection_.database(), statements_.workNoteItems(), {workNote});
    QList<WorkNoteItemRow> rows;
    while (q.next())
        rows.append({text(q, 0), text(q, 1), text(q, 2), text(q, 3), q.value(4).toDouble(), text(q, 5)});
    return rows;
}

QList<WorkNoteCopyRow> ErpQueries::workNoteCopies(const QString& workNote) {
    QSqlQuery q = data::runBound(connection_.database(), statements_.workNoteCopies(),
                                 {workNote, QStringLiteral("O%")});
    QList<WorkNoteCopyRow> rows;
    while (q.next())
        rows.append(
            {text(q, 0), text(q, 1), text(q, 2), text(q, 3), text(q, 4), text(q, 5), text(q, 6), text(q, 7)});
    return rows;
}

QList<CustomerPreparationRow> ErpQueries::customerPreparation(const QString& customerNo) {
    QSqlQuery q = data::runBound(connection_.database(), statements_.customerPreparation(),
                                 {customerNo, CustomerSetupSource});
    QList<CustomerPreparationRow> rows;
    while (q.next())
        rows.append({text(q, 0), text(q, 1)});
    return rows;
}

} // namespace etiketpost::erp
