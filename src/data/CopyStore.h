#pragma once

#include "data/CopyRows.h"
#include "data/ScanReads.h"
#include "data/TextColumnLimits.h"
#include "data/Turn.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace etiketpost::data {

// The copies (`eksemplar`) with their orders and order lines: every statement the station sends on
// them, each value bound. Errors throw DatabaseError with the server's text; a write on a copy that
// another station holds locked for the whole lock-wait time throws a StationError naming the copy. Given
// a scan, it keeps for it the titles and customers' label settings it reads along with the copies.
class CopyStore {
public:
    explicit CopyStore(const QSqlDatabase& db, ScanReads* scan = nullptr) : db_(db), scan_(scan) {}

    // The searches of the copy list. The full shape joins each copy to its order and order line, so
    // a copy without them is not found; the short shape reads the copy alone.

    // Full shape: the copies with that material number; when there are none, the short shape.
    CopyListing findByMaterialNumber(const QString& materialNumber);
    // Full shape, by order line: the copies of the library order.
    CopyListing findByOrderNumber(const QString& orderNumber);
    // Full shape, by order line: the copies of the sales order.
    CopyListing findBySalesOrderNumber(const QString& salesOrderNumber);

    // The statement that looks a goods-flow code up; the code is its one bound value.
    static const QString& goodsFlowLookupStatement();
    // The goods-flow label with that code, then, under the station's turn on it (taken by `takeTurn`,
    // which waits a while for another station's), the copies to label: those claimed whose label is
    // not out yet, then at most as many copies of the order line that no goods-flow label has claimed
    // as the label has left to cover; and, when there are none, how many the code has claimed.
    GoodsFlowCopies goodsFlowCopies(const QString& code, const TakeTurn& takeTurn);

    // The copy as the preparation reads it; nothing when there is no such copy.
    std::optional<StoredCopy> copy(const QString& copyId);
    // The title of the copy's own order line; nothing when there is no such copy or it has no order line.
    std::optional<OrderLineTitle> orderLineTitle(const QString& copyId);
    // The copy's material number as stored now.
    QString materialNumber(const QString& copyId);
    // Stores number and goods-flow code only while the copy still holds the number and code it was
    // read with (NULL read as an empty text). False when another station changed them first.
    bool claim(const QString& copyId, const QString& number, const QString& code, const QString& readNumber,
               const QString& readCode);
    // Claims several copies under one goods-flow code in one statement, each with its own number and
    // each only while it holds what it was read with, as claim does. Returns how many were claimed:
    // fewer than given when another station changed some first (read them again to know which).
    int claimSeveral(const QString& code, const QList<CopyClaim>& claims);
    // The server's time in klargjort, in one statement for all these copies, except a copy stamped before
    // or without a library order.
    void stampPrepared(const QStringList& copyIds);

    // The copies an earlier import of the work note left with a number, in the work note's order.
    QList<EarlierCopy> earlierCopies(const QString& workNote);
    // Why the copy row cannot be stored as it stands (a text a column cannot hold), or empty.
    QString problem(const NewCopy& copy);
    // Replaces the copies of the order number, prepared or not, with these, in one transaction and a
    // few statements: on any error nothing has changed. Returns the ids the inserts gave, in order.
    QStringList replaceOrderCopies(const QString& orderNumber, const QList<NewCopy>& copies);

private:
    // A copy's title and its customer's label settings, read with the copy because its label reads them
    // next: the columns (for a statement whose copy rows name the order line's faust and the order's
    // customer as given), the joins that bring them, and their keeping for the scan from the row's column
    // `first` on.
    static QString titleAndCustomerColumns();
    static QString titleAndCustomerJoins(const QString& faust, const QString& kundenr);
    void keepTitleAndCustomer(const QSqlQuery& row, int first, const QString& faust, const QString& kundenr);

    // One multi-row INSERT of these copies.
    void insertRows(const QList<NewCopy>& copies);
    // The ids of the order's copies, in the order they were inserted.
    QStringList idsOfOrder(const QString& orderNumber);

    QSqlDatabase db_;
    ScanReads* scan_;
    std::optional<TextColumnLimits> limits_; // read at the first check
};

} // namespace etiketpost::data
