#include "stats/CountTable.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

namespace etiketpost::stats {

CountTable countTableOf(QSqlQuery& result) {
    CountTable table;
    const QSqlRecord record = result.record();
    for (int column = 0; column < record.count(); ++column)
        table.columns << record.fieldName(column);
    while (result.next()) {
        QVariantList row;
        for (int column = 0; column < record.count(); ++column)
            row << result.value(column);
        table.rows << row;
    }
    return table;
}

QString countCellText(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd-MM-yyyy"));
    return value.toString();
}

} // namespace etiketpost::stats
