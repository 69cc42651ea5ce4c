#include "erp/ErpWorker.h"

#include "data/StationError.h"
#include "erp/OdbcConnectionString.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace etiketpost::erp {

namespace {

QString uniqueConnectionName() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("etiketpost-erp-%1").arg(counter.fetchAndAddRelaxed(1));
}

// The driver manager hands these to the driver before it connects: the log-in (FreeTDS: the whole
// log-in exchange) and the connection (FreeTDS: reaching the server).
QString connectOptions(const ErpSettings& settings) {
    return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2")
        .arg(settings.loginTimeoutSeconds)
        .arg(settings.connectionTimeoutSeconds);
}

void configure(QSqlDatabase& db, const ErpSettings& settings) {
    if (settings.connectionString.isEmpty()) {
        // The driver adds user and password to the connection string as they stand, so they go
        // in written for it; the database name never carries the password.
        db.setDatabaseName(
            withQueryTimeout(erpServerConnectionString(settings), settings.queryTimeoutSeconds));
        db.setUserName(odbcValue(settings.user));
        db.setPassword(odbcValue(settings.password));
    } else {
        db.setDatabaseName(withQueryTimeout(settings.connectionString, settings.queryTimeoutSeconds));
    }
    db.setConnectOptions(connectOptions(settings));
    // Decimal columns (quantities, widths) arrive as numbers, not as texts with twenty decimals.
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
}

} // namespace

ErpWorker::ErpWorker(const ErpSettings& settings, QString password)
    : settings_(settings), password_(std::move(password)), name_(uniqueConnectionName()) {}

std::thread ErpWorker::start() {
    return std::thread([self = shared_from_this()] { self->run(); });
}

std::future<ErpRowValues> ErpWorker::post(Call call) {
    const std::lock_guard lock(mutex_);
    queue_.push_back({std::move(call), {}});
    std::future<ErpRowValues> answer = queue_.back().answer.get_future();
    wake_.notify_one();
    return answer;
}

void ErpWorker::stop() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_one();
}

void ErpWorker::run() {
    {
        // A connection belongs to the thread that adds it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
        configure(db, settings_);
    }
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            break;
        Queued queued = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        try {
            queued.answer.set_value(answer(queued.call));
        } catch (...) {
            queued.answer.set_exception(std::current_exception());
        }
    }
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

ErpRowValues ErpWorker::answer(const Call& call) {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.isOpen() && !db.open())
        throw data::DatabaseError(maskPassword(db.lastError().text(), password_));
    if (call.statement.isEmpty())
        return {};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ran = query.prepare(call.statement);
    for (qsizetype i = 0; ran && i < call.values.size(); ++i) {
        const QVariant& value = call.values[i];
        // A text never filled is an empty text to the ERP, not NULL.
        const bool unfilledText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.bindValue(int(i), unfilledText ? QVariant(QStringLiteral("")) : value);
    }
    ran = ran && query.exec();
    ErpRowValues rows;
    while (ran && query.next()) {
        QVariantList row;
        for (int column = 0; column < query.record().count(); ++column)
            row << query.value(column);
        rows << row;
    }
    if (!ran || query.lastError().isValid()) {
        const QString text = maskPassword(query.lastError().text(), password_);
        // A connection whose statement failed may be half way through an exchange with the server:
        // the next call opens it afresh.
        query = QSqlQuery();
        db.close();
        throw data::DatabaseError(text);
    }
    return rows;
}

} // namespace etiketpost::erp
