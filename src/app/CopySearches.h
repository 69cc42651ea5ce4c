#pragma once

#include <QSqlDatabase>
#include <QString>

namespace etiketpost::app {

class CopyList;

// The searches that fill the copy list. The full shape joins each copy to its order and order line, so
// a copy without them is not found; the short shape reads the copy alone.

// Full shape: the copies with that material number; when there are none, the short shape.
void findCopiesByMaterialNumber(const QSqlDatabase& db, CopyList& copies, const QString& materialNumber);
// Full shape, by order line: the copies of the library order.
void findCopiesByOrderNumber(const QSqlDatabase& db, CopyList& copies, const QString& orderNumber);
// Full shape, by order line: the copies of the sales order.
void findCopiesBySalesOrderNumber(const QSqlDatabase& db, CopyList& copies, const QString& salesOrderNumber);
// How many copies have been claimed under the goods-flow code (numbered for it), labelled or not.
int countClaimedCopies(const QSqlDatabase& db, const QString& code);
// Full shape: the copies claimed under the goods-flow code whose label is not out yet, then at most
// `freeLimit` copies of the order line that no goods-flow label has claimed.
void findGoodsFlowCopiesToLabel(const QSqlDatabase& db, CopyList& copies, const QString& code,
                                const QString& orderNumber, const QString& orderLine, int freeLimit);

} // namespace etiketpost::app
