#include "MaterialNumberSeries.h"

#include "OrderDatabaseConnection.h"
#include "StationError.h"
#include "TextHelpers.h"

#include <QSqlError>

namespace {

void execOrThrow(QSqlQuery& query) {
    if (!query.exec())
        throw DatabaseError(query.lastError().text());
}

void execOrThrow(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement))
        throw DatabaseError(query.lastError().text());
}

QSqlQuery prepareOrThrow(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DatabaseError(query.lastError().text());
    return query;
}

} // namespace

MaterialNumberSeries::MaterialNumberSeries(const OrderDatabaseSettings& settings)
    : settings_(settings), name_(uniqueConnectionName(QStringLiteral("sekvensnr"))) {
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
}

MaterialNumberSeries::~MaterialNumberSeries() {
    forgetConnection();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase MaterialNumberSeries::connection() {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (db.isOpen())
        return db;
    try {
        openOrderDatabase(db, settings_);
        execOrThrow(db, QStringLiteral("SET autocommit = 0"));
        pick_ = prepareOrThrow(db, QStringLiteral("SELECT id, naeste FROM sekvensnr WHERE status = 'aktiv' "
                                                  "AND naeste < slut AND name = ? ORDER BY id LIMIT 1"));
        increment_ =
            prepareOrThrow(db, QStringLiteral("UPDATE sekvensnr SET naeste = naeste + 1 WHERE id = ?"));
    } catch (const StationError&) {
        forgetConnection(); // half set up: the next call starts over
        throw;
    }
    return db;
}

void MaterialNumberSeries::forgetConnection() {
    pick_.reset();
    increment_.reset();
    QSqlDatabase::database(name_, false).close();
}

QString MaterialNumberSeries::take(const QString& seriesName) {
    // A connection the server has dropped (an idle night) is opened afresh once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool connectionLost = false;
        const QString number = takeOnce(seriesName, connectionLost);
        if (!connectionLost)
            return number;
    }
    return {};
}

QString MaterialNumberSeries::takeOnce(const QString& seriesName, bool& connectionLost) {
    QSqlDatabase db;
    QString number;
    try {
        db = connection();
        number = takeUnderLock(seriesName);
    } catch (const StationError&) {
        number.clear();
        if (db.isOpen())
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    }
    if (!db.isOpen())
        return {};
    // Unlocking commits the increment before the next station can read the row. When it fails the
    // server has lost the connection and rolled the increment back: the number was never taken.
    QSqlQuery unlock(db);
    if (!unlock.exec(QStringLiteral("UNLOCK TABLES"))) {
        forgetConnection();
        connectionLost = true;
        return {};
    }
    return number;
}

QString MaterialNumberSeries::takeUnderLock(const QString& seriesName) {
    execOrThrow(QSqlDatabase::database(name_, false), QStringLiteral("LOCK TABLES sekvensnr WRITE"));
    if (!pickUsable(seriesName) && !pickUsable(QString(""))) // the customer's own, else the shared one
        return {};
    const QVariant id = pick_->value(0);
    const QString number = pick_->value(1).toString();
    pick_->finish();
    increment_->bindValue(0, id);
    execOrThrow(*increment_);
    return number.size() == 9 ? number + MaterialCheckDigit(number) : number;
}

bool MaterialNumberSeries::pickUsable(const QString& seriesName) {
    // A name the caller never filled is the empty name, not NULL.
    pick_->bindValue(0, seriesName.isNull() ? QString("") : seriesName);
    execOrThrow(*pick_);
    return pick_->next();
}
