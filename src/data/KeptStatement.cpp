/*
 * Prepares one statement through the MySQL client library and runs it with values bound by
 * position. The constructor prepares; run() then checks the number of values, copies them into a
 * BoundValues, binds, executes and stores the rows on the client. Each stage starts only when the
 * one before it succeeded, and a failing one leaves its reason in error_. run() needs a prepared
 * statement, so isPrepared() must be asked first. The rows stay with the statement's handle, from
 * which a reader fetches them afterwards.
 */
#include "data/KeptStatement.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <mysql.h>

#include <cstring>
#include <vector>

namespace etiketpost::data {

namespace {

// In Qt 6 a QVariant that holds a null QString or an invalid date is not itself null, so the value
// inside is asked too. An empty string that is not null stays an empty string.
bool isNullValue(const QVariant& value) {
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString().isNull();
    case QMetaType::QDate: return !value.toDate().isValid();
    case QMetaType::QTime: return !value.toTime().isValid();
    case QMetaType::QDateTime: return !value.toDateTime().isValid();
    default: return false;
    }
}

// The values of one run, kept alive until the server has them.
struct BoundValues {
    // Everything gets its size before the first bind: each MYSQL_BIND points into these vectors,
    // and growing one would move what it points to.
    explicit BoundValues(qsizetype count) : binds(count), nulls(count), integers(count), doubles(count), times(count) {
        texts.reserve(count);
    }
    std::vector<MYSQL_BIND> binds;
    std::vector<my_bool> nulls;
    std::vector<long long> integers;
    std::vector<double> doubles;
    std::vector<MYSQL_TIME> times;
    std::vector<QByteArray> texts;

    void bind(qsizetype i, const QVariant& value) {
        MYSQL_BIND& b = binds[i];
        std::memset(&b, 0, sizeof b);
        nulls[i] = isNullValue(value);
        b.is_null = &nulls[i];
        if (nulls[i]) {
            b.buffer_type = MYSQL_TYPE_NULL;
            return;
        }
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            // Every integer travels as 64 bits. is_unsigned tells how to read the top bit, so a
            // ULongLong beyond the signed range keeps its value.
            integers[i] = value.toLongLong();
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &integers[i];
            b.is_unsigned = value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong;
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            doubles[i] = value.toDouble();
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &doubles[i];
            return;
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime:
            bindTime(i, value);
            return;
        case QMetaType::QByteArray:
            texts.push_back(value.toByteArray());
            b.buffer_type = MYSQL_TYPE_BLOB;
            break;
        default:
            texts.push_back(value.toString().toUtf8());
            b.buffer_type = MYSQL_TYPE_STRING;
            break;
        }
        // Points at the copy in texts, which lives as long as the run, and not at a temporary made
        // from the variant.
        b.buffer = texts.back().data();
        b.buffer_length = static_cast<unsigned long>(texts.back().size());
    }

    void bindTime(qsizetype i, const QVariant& value) {
        MYSQL_TIME& t = times[i];
        // Zeroed first, since a lone date or a lone time fills only its own half.
        std::memset(&t, 0, sizeof t);
        QDate date;
        QTime time;
        if (value.typeId() == QMetaType::QDate) {
            date = value.toDate();
            binds[i].buffer_type = MYSQL_TYPE_DATE;
            t.time_type = MYSQL_TIMESTAMP_DATE;
        } else if (value.typeId() == QMetaType::QTime) {
            time = value.toTime();
            binds[i].buffer_type = MYSQL_TYPE_TIME;
            t.time_type = MYSQL_TIMESTAMP_TIME;
        } else {
            // In universal time, as the Qt driver has always sent a date and time.
            const QDateTime moment = value.toDateTime().toUTC();
            date = moment.date();
            time = moment.time();
            binds[i].buffer_type = MYSQL_TYPE_DATETIME;
            t.time_type = MYSQL_TIMESTAMP_DATETIME;
        }
        if (date.isValid()) {
            t.year = date.year();
            t.month = date.month();
            t.day = date.day();
        }
        if (time.isValid()) {
            t.hour = time.hour();
            t.minute = time.minute();
            t.second = time.second();
            // The client library counts in microseconds: 250 ms goes as 250000.
            t.second_part = time.msec() * 1000;
        }
        binds[i].buffer = &t;
        binds[i].buffer_length = sizeof t;
    }
};

} // namespace

KeptStatement::KeptStatement(MYSQL* client, const QString& statement)
    : stmt_(mysql_stmt_init(client)), text_(statement) {
    // Without a statement handle fail() has nothing to ask, so the reason is read from the
    // connection.
    if (!stmt_) {
        error_ = QSqlError(QStringLiteral("QMYSQL3: Unable to prepare statement"), QString::fromUtf8(mysql_error(client)),
                           QSqlError::StatementError, QString::number(mysql_errno(client)));
        return;
    }
    const QByteArray text = statement.toUtf8();
    if (mysql_stmt_prepare(stmt_, text.constData(), text.size()) != 0) {
        fail(QStringLiteral("QMYSQL3: Unable to prepare statement"));
        return;
    }
    prepared_ = true;
}

KeptStatement::~KeptStatement() {
    if (stmt_)
        mysql_stmt_close(stmt_);
}

bool KeptStatement::belongsTo(MYSQL* client) const {
    // Closing a connection makes the client library clear this pointer in its statements, so an
    // old statement does not match a new connection at the same address.
    return stmt_ && stmt_->mysql == client;
}

void KeptStatement::fail(const QString& what) {
    error_ = QSqlError(what, QString::fromUtf8(mysql_stmt_error(stmt_)), QSqlError::StatementError,
                       QString::number(mysql_stmt_errno(stmt_)));
}

bool KeptStatement::run(const QVariantList& values) {
    error_ = QSqlError();
    const unsigned long expected = mysql_stmt_param_count(stmt_);
    // The client library reads one bind for each placeholder, so a list that is too short would
    // make it read past the end of the vector.
    if (expected != static_cast<unsigned long>(values.size())) {
        error_ = QSqlError(QStringLiteral("The statement takes %1 values, %2 given").arg(expected).arg(values.size()),
                           QString(), QSqlError::StatementError);
        return false;
    }
    BoundValues bound(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        bound.bind(i, values[i]);
    if (expected > 0 && mysql_stmt_bind_param(stmt_, bound.binds.data())) {
        fail(QStringLiteral("QMYSQL3: Unable to bind value"));
        return false;
    }
    if (mysql_stmt_execute(stmt_) != 0) {
        fail(QStringLiteral("QMYSQL3: Unable to execute statement"));
        return false;
    }
    // Only a statement that returns columns has rows to store. Storing takes them all off the
    // connection, which leaves it free for other statements while these rows are still read.
    if (mysql_stmt_field_count(stmt_) > 0 && mysql_stmt_store_result(stmt_) != 0) {
        fail(QStringLiteral("QMYSQL3: Unable to store statement results"));
        return false;
    }
    return true;
}

} // namespace etiketpost::data
