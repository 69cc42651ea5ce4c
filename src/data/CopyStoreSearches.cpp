#include "data/CopyStore.h"

#include "data/BoundQuery.h"

#include <algorithm>

namespace etiketpost::data {

namespace {

const QString fullColumns = QStringLiteral("e.id, l.titel, e.materialenr, o.kundenr, l.isbn, l.faust");
const QString fullTables =
    QStringLiteral(" FROM eksemplar e JOIN biblioteksordre o ON o.ordrenr = e.ordrenr "
                   "JOIN biblioteksordrelinie l ON l.ordrenr = o.ordrenr AND l.linie = e.ordrelinie ");
const QString fullShape = QStringLiteral("SELECT ") + fullColumns + fullTables;
// The rest of a listed copy as the numbering reads it; its order and order line are those of the listing.
const QString storedColumns = QStringLiteral(
    "e.vksbarcode, e.filial, e.afdeling, e.opstilling, e.delopstilling, e.k50, e.faust AS eksemplar_faust");

// Where a goods-flow copy's title and its customer's label settings begin in its row: after the columns
// of fullColumns, storedColumns and the part of the list it belongs to.
constexpr int goodsFlowTitleColumn = 14;

// The copy on the row, read in the columns of fullColumns first.
ListedCopy listedCopy(const QSqlQuery& row) {
    const auto text = [&row](int column) { return row.value(column).toString(); };
    return {row.value(0), text(1), text(2), text(3), text(4), text(5)};
}

CopyListing fullListing(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    QSqlQuery rows = runBound(db, statement, values);
    CopyListing listing;
    while (rows.next())
        listing.copies.push_back(listedCopy(rows));
    return listing;
}

CopyListing shortListing(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    QSqlQuery rows = runBound(db, statement, values);
    CopyListing listing{true, {}};
    while (rows.next()) {
        ListedCopy copy;
        copy.id = rows.value(0);
        copy.materialenr = rows.value(1).toString();
        listing.copies.push_back(copy);
    }
    return listing;
}

std::optional<GoodsFlowLabel> lookUpGoodsFlowLabel(const QSqlDatabase& db, const QString& code) {
    QSqlQuery query = runBound(db, CopyStore::goodsFlowLookupStatement(), {code});
    if (!query.next())
        return std::nullopt;
    GoodsFlowLabel label{query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()};
    if (query.next())
        return std::nullopt;
    return label;
}

} // namespace

bool GoodsFlowCopies::heldElsewhere() const {
    return turn && !turn->held();
}

CopyListing CopyStore::findByMaterialNumber(const QString& materialNumber) {
    CopyListing listing =
        fullListing(db_, fullShape + QStringLiteral("WHERE e.materialenr = ?"), {materialNumber});
    if (listing.copies.empty())
        listing =
            shortListing(db_, QStringLiteral("SELECT id, materialenr FROM eksemplar WHERE materialenr = ?"),
                         {materialNumber});
    return listing;
}

CopyListing CopyStore::findByOrderNumber(const QString& orderNumber) {
    return fullListing(db_, fullShape + QStringLiteral("WHERE e.ordrenr = ? ORDER BY l.linie"),
                       {orderNumber});
}

CopyListing CopyStore::findBySalesOrderNumber(const QString& salesOrderNumber) {
    return fullListing(db_, fullShape + QStringLiteral("WHERE e.salgsordrenr = ? ORDER BY l.linie"),
                       {salesOrderNumber});
}

const QString& CopyStore::goodsFlowLookupStatement() {
    static const QString statement =
        QStringLiteral("SELECT b.biblioteksordrenr, b.biblioteksordrelinie, v.antal, b.isbn FROM vareflow v "
                       "JOIN bibilinier b ON b.id = v.bibilinieid WHERE v.barcode = ? LIMIT 2");
    return statement;
}

GoodsFlowCopies CopyStore::goodsFlowCopies(const QString& code, const TakeTurn& takeTurn) {
    GoodsFlowCopies found;
    found.label = lookUpGoodsFlowLabel(db_, code);
    if (!found.label)
        return found;
    // One station at a time labels a goods-flow label; the other waits a moment, then sees what the
    // first one did.
    found.turn = takeTurn(QStringLiteral("vareflow:") + code);
    if (!found.turn->held())
        return found;
    // Copies claimed under the label but whose label never came out are finished first, with the
    // numbers they carry; free copies are taken only up to the label's count less the copies claimed
    // (none for a label of no copies, or of fewer than are claimed), in id order. One statement, so that
    // the count and the copies are of one moment; it reads them as the list shows them and as the
    // numbering does, with each copy's title and customer's label settings, which the labels read next.
    QSqlQuery rows = runBound(
        db_,
        QStringLiteral("SELECT c.*, ") + titleAndCustomerColumns() + QStringLiteral(" FROM ((SELECT ") +
            fullColumns + QStringLiteral(", ") + storedColumns + QStringLiteral(", 0 AS part") + fullTables +
            QStringLiteral(
                "WHERE e.vksbarcode = ? AND e.klargjort IS NULL) UNION ALL "
                "(SELECT id, titel, materialenr, kundenr, isbn, faust, vksbarcode, filial, afdeling, "
                "opstilling, delopstilling, k50, eksemplar_faust, 1 FROM (SELECT ") +
            fullColumns + QStringLiteral(", ") + storedColumns +
            QStringLiteral(", ROW_NUMBER() OVER (ORDER BY e.id) AS n") + fullTables +
            QStringLiteral(
                "WHERE e.ordrenr = ? AND e.ordrelinie = ? AND (e.vksbarcode = '' OR e.vksbarcode IS NULL)) "
                "free WHERE free.n <= ? - (SELECT COUNT(*) FROM eksemplar WHERE vksbarcode = ?))) c") +
            titleAndCustomerJoins(QStringLiteral("c.faust"), QStringLiteral("c.kundenr")) +
            QStringLiteral("ORDER BY c.part, c.id"),
        {code, found.label->orderNumber, found.label->orderLine, found.label->copies, code});
    const auto text = [&rows](int column) { return rows.value(column).toString(); };
    while (rows.next()) {
        found.toLabel.copies.push_back(listedCopy(rows));
        // A copy whose order or order line is stored twice comes twice, as its own read counts it.
        const auto again = std::find_if(found.stored.begin(), found.stored.end(),
                                        [&](const StoredCopy& copy) { return copy.id == text(0); });
        if (again != found.stored.end())
            ++again->rows;
        else
            found.stored << StoredCopy{text(0),  text(2),  text(6), {text(7), text(8), text(9), text(10)},
                                       text(11), text(12), true,    text(3),
                                       true,     text(5)};
        keepTitleAndCustomer(rows, goodsFlowTitleColumn, text(5), text(3));
    }
    // Why there is nothing to label: the copies are all labelled, or there are none.
    if (found.toLabel.copies.empty())
        found.claimed =
            firstValue(db_, QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE vksbarcode = ?"), {code})
                .toInt();
    return found;
}

} // namespace etiketpost::data
