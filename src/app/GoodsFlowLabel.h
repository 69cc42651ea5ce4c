#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace etiketpost::app {

// A goods-flow label (VM label): the library order line whose copies came with it, and how many.
struct GoodsFlowLabel {
    QString orderNumber;
    QString orderLine;
    int copies = 0;
    QString isbn;
};

// The statement that looks a goods-flow code up; the code is its one bound value.
const QString& goodsFlowLookupStatement();

// The label with that code; nothing when no label or more than one has it.
std::optional<GoodsFlowLabel> lookUpGoodsFlowLabel(const QSqlDatabase& db, const QString& code);

} // namespace etiketpost::app
