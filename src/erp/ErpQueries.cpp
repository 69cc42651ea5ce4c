#include "erp/ErpQueries.h"

#include "erp/ErpConnection.h"

namespace etiketpost::erp {

namespace {

// A faust number is shorter than an ISBN-13; from 13 characters on the key is an ISBN.
constexpr qsizetype IsbnLength = 13;
// Setup rows that belong to a customer rather than an item.
constexpr int CustomerSetupSource = 1;

QString text(const QVariantList& row, int column) {
    return row.value(column).toString();
}

} // namespace

ErpQueries::ErpQueries(ErpConnection& connection)
    : connection_(connection),
      statements_(connection.settings().schema, connection.settings().companyPrefix) {}

QList<ItemPreparationRow> ErpQueries::itemPreparation(const QString& key) {
    const QString statement =
        key.size() < IsbnLength ? statements_.itemPreparationByFaust() : statements_.itemPreparationByIsbn();
    QList<ItemPreparationRow> rows;
    for (const QVariantList& q : connection_.rows(statement, {key}))
        rows.append({text(q, 0), text(q, 1), text(q, 2), text(q, 3)});
    return rows;
}

std::optional<PrintValue> ErpQueries::printValue(const QString& printCode, const QString& prepCode) {
    const ErpRowValues rows = connection_.rows(statements_.printValue(), {printCode, prepCode});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& q = rows.first();
    return PrintValue{text(q, 0), text(q, 1), text(q, 2), text(q, 3)};
}

double ErpQueries::workNoteQuantity(const QString& workNote) {
    const ErpRowValues rows = connection_.rows(statements_.workNoteQuantity(), {workNote});
    return rows.isEmpty() ? 0.0 : rows.first().value(0).toDouble();
}

QList<WorkNoteItemRow> ErpQueries::workNoteItems(const QString& workNote) {
    QList<WorkNoteItemRow> rows;
    for (const QVariantList& q : connection_.rows(statements_.workNoteItems(), {workNote}))
        rows.append({text(q, 0), text(q, 1), text(q, 2), text(q, 3), q.value(4).toDouble(), text(q, 5)});
    return rows;
}

QList<WorkNoteCopyRow> ErpQueries::workNoteCopies(const QString& workNote) {
    QList<WorkNoteCopyRow> rows;
    for (const QVariantList& q :
         connection_.rows(statements_.workNoteCopies(), {workNote, QStringLiteral("O%")}))
        rows.append(
            {text(q, 0), text(q, 1), text(q, 2), text(q, 3), text(q, 4), text(q, 5), text(q, 6), text(q, 7)});
    return rows;
}

QList<CustomerPreparationRow> ErpQueries::customerPreparation(const QString& customerNo) {
    QList<CustomerPreparationRow> rows;
    for (const QVariantList& q :
         connection_.rows(statements_.customerPreparation(), {customerNo, CustomerSetupSource}))
        rows.append({text(q, 0), text(q, 1)});
    return rows;
}

} // namespace etiketpost::erp
