/*
 * Builds the statements for the copy searches and hands each to the list, which runs it and
 * replaces its contents. The order and material searches add their own condition to one shared
 * join, so their columns agree; a material number without a match there falls back to the copy
 * table alone. The goods-flow search uses the join twice, for claimed and for free copies.
 */
#include "app/CopySearches.h"

#include "app/CopyList.h"
#include "data/BoundQuery.h"

#include <algorithm>

namespace etiketpost::app {

namespace {

// The trailing space matters: each search appends its WHERE directly. The inner joins drop a copy
// whose order or order line is missing.
const QString fullShape =
    QStringLiteral("SELECT e.id, l.titel, e.materialenr, o.kundenr, l.isbn, l.faust FROM eksemplar e "
                   "JOIN biblioteksordre o ON o.ordrenr = e.ordrenr "
                   "JOIN biblioteksordrelinie l ON l.ordrenr = o.ordrenr AND l.linie = e.ordrelinie ");

} // namespace

void findCopiesByMaterialNumber(const QSqlDatabase& db, CopyList& copies, const QString& materialNumber) {
    copies.fill(db, fullShape + QStringLiteral("WHERE e.materialenr = ?"), {materialNumber});
    // The second fill replaces the empty result, and the list then has just the id and materialenr
    // columns.
    if (copies.isEmpty())
        copies.fill(db, QStringLiteral("SELECT id, materialenr FROM eksemplar WHERE materialenr = ?"),
                    {materialNumber});
}

void findCopiesByOrderNumber(const QSqlDatabase& db, CopyList& copies, const QString& orderNumber) {
    copies.fill(db, fullShape + QStringLiteral("WHERE e.ordrenr = ? ORDER BY l.linie"), {orderNumber});
}

void findCopiesBySalesOrderNumber(const QSqlDatabase& db, CopyList& copies, const QString& salesOrderNumber) {
    copies.fill(db, fullShape + QStringLiteral("WHERE e.salgsordrenr = ? ORDER BY l.linie"),
                {salesOrderNumber});
}

int countClaimedCopies(const QSqlDatabase& db, const QString& code) {
    return data::firstValue(db, QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE vksbarcode = ?"), {code})
        .toInt();
}

// The brackets keep LIMIT on the free copies alone. The bound values must follow the order of the
// question marks, and a free limit of -2 is bound as 0, since LIMIT takes no negative number.
void findGoodsFlowCopiesToLabel(const QSqlDatabase& db, CopyList& copies, const QString& code,
                                const QString& orderNumber, const QString& orderLine, int freeLimit) {
    // A label for no copies (or a count below that) finds no free copy.
    copies.fill(db,
                QStringLiteral("(") + fullShape +
                    QStringLiteral("WHERE e.vksbarcode = ? AND e.klargjort IS NULL) UNION ALL (") +
                    fullShape +
                    QStringLiteral("WHERE e.ordrenr = ? AND e.ordrelinie = ? "
                                   "AND (e.vksbarcode = '' OR e.vksbarcode IS NULL) LIMIT ?)"),
                {code, orderNumber, orderLine, std::max(freeLimit, 0)});
}

} // namespace etiketpost::app
