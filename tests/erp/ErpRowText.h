#pragma once

#include "erp/ErpRows.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

// ERP rows as "a|b|c" texts in sorted order, for comparisons that read well when they fail and do
// not depend on the order the ERP returns its rows in.

inline std::string joinedFields(const QStringList& fields) {
    return fields.join(u'|').toStdString();
}

inline std::string rowText(const etiketpost::erp::ItemPreparationRow& r) {
    return joinedFields({r.faust, r.prepCode, r.valueCode, r.valueText});
}
inline std::string rowText(const etiketpost::erp::WorkNoteItemRow& r) {
    return joinedFields(
        {r.prepCode, r.valueType, r.valueText, r.valueCode, QString::number(r.quantity), r.faust});
}
inline std::string rowText(const etiketpost::erp::WorkNoteCopyRow& r) {
    return joinedFields({r.sellToCustomerNo, r.materialNo, r.barCode, r.collectionCode10, r.collectionCode20,
                         r.collectionCode30, r.collectionCode40, r.faust});
}
inline std::string rowText(const etiketpost::erp::CustomerPreparationRow& r) {
    return joinedFields({r.prepCode, r.valueText});
}

template <typename Row> std::vector<std::string> sortedRows(const QList<Row>& rows) {
    std::vector<std::string> texts;
    for (const Row& row : rows)
        texts.push_back(rowText(row));
    std::sort(texts.begin(), texts.end());
    return texts;
}
