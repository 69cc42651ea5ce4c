#include "data/BoundQuery.h"

#include "data/OperatorTexts.h"
#include "data/KeptStatements.h"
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
    // A cluster node that stopped serving meanwhile (cut off from the others) is named in the station's
    // words.
    if (error.nativeErrorCode() == QLatin1String("1047"))
        throw DatabaseError(texts::clusterNodeStoppedServing.arg(serverAddress({db.hostName(), db.port()})),
                            error.nativeErrorCode());
    const QString text = error.text().trimmed();
    throw DatabaseError(text.isEmpty() ? texts::orderDatabaseSilent : text, error.nativeErrorCode());
}

// The values as the order database takes them.
QVariantList valuesToBind(const QString& statement, const QVariantList& values) {
    const bool lookUp = isLookUp(statement);
    QVariantList bound;
    bound.reserve(values.size());
    for (const QVariant& value : values) {
        const bool isText = value.typeId() == QMetaType::QString;
        // A text the station never filled is an empty text to the database, not NULL.
        if (isText && value.toString().isNull())
            bound << QString("");
        // NULL equals nothing, as such a text equals nothing stored.
        else if (isText && lookUp && !firstCharacterOutsideWindows1252(value.toString()).isEmpty())
            bound << QVariant(QMetaType::fromType<QString>());
        else
            bound << value;
    }
    return bound;
}

} // namespace

QSqlQuery runFixed(const QSqlDatabase& db, const QString& statement) {
    const StatementWait waiting;
    QSqlQuery query(db);
    if (!query.exec(statement))
        fail(db, query.lastError());
    return query;
}

QSqlQuery runBound(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    // Without values the order database takes the statement as text: one round trip where preparing
    // it the first time takes two.
    if (values.isEmpty() && db.driverName() == QLatin1String("QMYSQL"))
        return runFixed(db, statement);
    const StatementWait waiting;
    const QVariantList bound = valuesToBind(statement, values);
    QSqlError error;
    if (std::optional<QSqlQuery> kept = runKeptStatement(db, statement, bound, error)) {
        if (error.isValid())
            fail(db, error);
        return *std::move(kept);
    }
    // Another driver (the ERP's): prepared for this one run.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        fail(db, query.lastError());
    for (qsizetype i = 0; i < bound.size(); ++i)
        query.bindValue(int(i), bound[i]);
    if (!query.exec())
        fail(db, query.lastError());
    return query;
}


QVariant firstValue(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    QSqlQuery query = runBound(db, statement, values);
    return query.next() ? query.value(0) : QVariant();
}

} // namespace etiketpost::data
