#include "data/BoundQuery.h"

#include "data/OperatorTexts.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StatementWait.h"
#include "data/StationError.h"
#include "data/Windows1252.h"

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
    throw DatabaseError(text.isEmpty() ? texts::orderDatabaseSilent : text, error.nativeErrorCode());
}

QSqlQuery prepared(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        fail(db, query.lastError());
    return query;
}

void run(const QSqlDatabase& db, QSqlQuery& query, const QVariantList& values) {
    const bool lookUp = isLookUp(query.lastQuery());
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const bool isText = value.typeId() == QMetaType::QString;
        // A text the station never filled is an empty text to the database, not NULL.
        if (isText && value.toString().isNull())
            query.bindValue(i, QString(""));
        // NULL equals nothing, as such a text equals nothing stored.
        else if (isText && lookUp && !firstCharacterOutsideWindows1252(value.toString()).isEmpty())
            query.bindValue(i, QVariant(QMetaType::fromType<QString>()));
        else
            query.bindValue(i, value);
    }
    if (!query.exec())
        fail(db, query.lastError());
}

} // namespace

QSqlQuery prepareBound(const QSqlDatabase& db, const QString& statement) {
    const StatementWait waiting;
    return prepared(db, statement);
}

void runPrepared(const QSqlDatabase& db, QSqlQuery& query, const QVariantList& values) {
    const StatementWait waiting;
    run(db, query, values);
}

QSqlQuery runBound(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    const StatementWait waiting;
    QSqlQuery query = prepared(db, statement);
    run(db, query, values);
    return query;
}

void runFixed(const QSqlDatabase& db, const QString& statement) {
    const StatementWait waiting;
    QSqlQuery query(db);
    if (!query.exec(statement))
        fail(db, query.lastError());
}

QVariant firstValue(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    QSqlQuery query = runBound(db, statement, values);
    return query.next() ? query.value(0) : QVariant();
}

} // namespace etiketpost::data
