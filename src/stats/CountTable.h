#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QSqlQuery;

namespace etiketpost::stats {

// Counted groups as the database returns them: the result's column names, the groups first and the
// count last, and one row per group.
struct CountTable {
    QStringList columns;
    QList<QVariantList> rows;
};

// Reads every row of an executed query.
CountTable countTableOf(QSqlQuery& result);

// A group or count as the operator reads it: a date the Danish way (14-12-2026), a number as it is.
QString countCellText(const QVariant& value);

} // namespace etiketpost::stats
