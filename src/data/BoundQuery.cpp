#include "data/BoundQuery.h"

#include "data/OrderDatabaseConnection.h"
#include "data/StatementWait.h"
#include "data/StationError.h"
#include "data/TextHelpers.h"

#include <QSqlError>

namespace etiketpost::data {

namespace {

bool isLookUp(const QString& statement) {
    return statement.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

[[noreturn]] void fail(const QSqlDatabase& db, const QSqlError& error) {
    if (isConnectionLost(error))
        QSqlDatabase(db).close();
    const QString text = error.text().trimmed();
    throw DatabaseError(text.isEmpty() ? QStringLiteral("Ordredatabasen svarer ikke.") : text);
}

} // namespace

QSqlQuery runBound(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    const StatementWait waiting;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        fail(db, query.lastError());
    const bool lookUp = isLookUp(statement);
    for (const QVariant& value : values) {
        const bool isText = value.typeId() == QMetaType::QString;
        // A text the station never filled is an empty text to the database, not NULL.
        if (isText && value.toString().isNull())
            query.addBindValue(QString(""));
        // NULL equals nothing, as such a text equals nothing stored.
        else if (isText && lookUp && !firstCharacterOutsideWindows1252(value.toString()).isEmpty())
            query.addBindValue(QVariant(QMetaType::fromType<QString>()));
        else
            query.addBindValue(value);
    }
    if (!query.exec())
        fail(db, query.lastError());
    return query;
}

QVariant firstValue(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    QSqlQuery query = runBound(db, statement, values);
    return query.next() ? query.value(0) : QVariant();
}

} // namespace etiketpost::data
