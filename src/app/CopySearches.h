#pragma once

#include <QSqlDatabase>
#include <QString>

class CopyList;

// The searches that fill the copy list. The full shape joins each copy to its order and order line, so
// a copy without them is not found; the short shape reads the copy alone.

// Full shape: the copies with that material number; when there are none, the short shape.
void findCopiesByMaterialNumber(const QSqlDatabase& db, CopyList& copies, const QString& materialNumber);
// Full shape, by order line: the copies of the library order.
void findCopiesByOrderNumber(const QSqlDatabase& db, CopyList& copies, const QString& orderNumber);
// Full shape, by order line: the copies of the sales order.
void findCopiesBySalesOrderNumber(const QSqlDatabase& db, CopyList& copies, const QString& salesOrderNumber);
// Full shape: the copies already prepared under that goods-flow code.
void findCopiesByGoodsFlowCode(const QSqlDatabase& db, CopyList& copies, const QString& code);
// Full shape: at most `limit` copies of the order line that no goods-flow label has prepared yet.
void findCopiesWithoutGoodsFlowCode(const QSqlDatabase& db, CopyList& copies, const QString& orderNumber,
                                    const QString& orderLine, int limit);
