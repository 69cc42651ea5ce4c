/*
 * Looks a scanned goods-flow code up and accepts the result when exactly one row matches.
 */
#include "app/GoodsFlowLabel.h"

#include "data/BoundQuery.h"

namespace etiketpost::app {

const QString& goodsFlowLookupStatement() {
    // Two rows are enough to tell a unique code from an ambiguous one. The inner join also drops a
    // label whose order line is missing.
    static const QString statement =
        QStringLiteral("SELECT b.biblioteksordrenr, b.biblioteksordrelinie, v.antal, b.isbn FROM vareflow v "
                       "JOIN bibilinier b ON b.id = v.bibilinieid WHERE v.barcode = ? LIMIT 2");
    return statement;
}

std::optional<GoodsFlowLabel> lookUpGoodsFlowLabel(const QSqlDatabase& db, const QString& code) {
    QSqlQuery query = data::runBound(db, goodsFlowLookupStatement(), {code});
    if (!query.next())
        return std::nullopt;
    GoodsFlowLabel label{query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                         query.value(3).toString()};
    if (query.next())
        return std::nullopt;
    return label;
}

} // namespace etiketpost::app
