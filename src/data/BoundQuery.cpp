#include "BoundQuery.h"

#include "StationError.h"

#include <QSqlError>

QSqlQuery runBound(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DatabaseError(query.lastError().text());
    for (const QVariant& value : values) {
        // A text the station never filled is an empty text to the database, not NULL.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            query.addBindValue(QString(""));
        else
            query.addBindValue(value);
    }
    if (!query.exec())
        throw DatabaseError(query.lastError().text());
    return query;
}

QVariant firstValue(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    QSqlQuery query = runBound(db, statement, values);
    return query.next() ? query.value(0) : QVariant();
}
