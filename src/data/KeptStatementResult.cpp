/*
 * Presents the answer of a kept statement that has already run as a Qt query result. The
 * constructor reads the counts and column descriptions and binds the columns to buffers in
 * columns_; fetch() fills these with one row, and data() turns them into variants. For text and
 * bytes a fetch delivers only the length, and textOf() gets the content when a caller asks for the
 * column. The statement's handle is held throughout, which keeps it from being run again under its
 * reader, and the destructor frees the rows.
 */
#include "data/KeptStatementResult.h"

#include <QDate>
#include <QDateTime>
#include <QSqlField>
#include <QTime>

#include <cstring>

namespace etiketpost::data {

namespace {

// Binary character set: the column holds bytes, not text.
constexpr unsigned int binaryCharset = 63;

// TEXT columns arrive with these types too, so the caller also looks at the character set.
bool isBlob(enum_field_types type) {
    return type == MYSQL_TYPE_TINY_BLOB || type == MYSQL_TYPE_MEDIUM_BLOB || type == MYSQL_TYPE_LONG_BLOB ||
           type == MYSQL_TYPE_BLOB;
}

// A zero date from the server gives an invalid QDate.
QDate dateOf(const MYSQL_TIME& t) {
    return QDate(int(t.year), int(t.month), int(t.day));
}

// Microseconds become whole milliseconds, the rest dropped: 250999 gives 250.
QTime timeOf(const MYSQL_TIME& t) {
    return QTime(int(t.hour), int(t.minute), int(t.second), int(t.second_part / 1000));
}

} // namespace

KeptStatementResult::KeptStatementResult(const QSqlDriver* driver, KeptStatementHandle statement)
    : QSqlResult(driver), statement_(std::move(statement)) {
    MYSQL_STMT* stmt = statement_->handle();
    setQuery(statement_->text());
    rowsAffected_ = int(mysql_stmt_affected_rows(stmt));
    insertId_ = mysql_stmt_insert_id(stmt);
    // Null for a statement that returns no columns, such as an UPDATE; this decides whether the
    // result counts as a select.
    meta_ = mysql_stmt_result_metadata(stmt);
    setSelect(meta_ != nullptr);
    setActive(true);
    if (!meta_)
        return;
    rows_ = int(mysql_stmt_num_rows(stmt));
    const unsigned int count = mysql_num_fields(meta_);
    // Sized once, before the loop: the binds keep addresses inside columns_, so it must not grow
    // afterwards.
    columns_.resize(count);
    binds_.resize(count);
    for (unsigned int i = 0; i < count; ++i) {
        const MYSQL_FIELD* field = mysql_fetch_field_direct(meta_, i);
        Column& column = columns_[i];
        column.name = QString::fromUtf8(field->name);
        MYSQL_BIND& b = binds_[i];
        std::memset(&b, 0, sizeof b);
        b.is_null = &column.isNull;
        b.length = &column.length;
        b.error = &column.truncated;
        const bool isUnsigned = field->flags & UNSIGNED_FLAG;
        switch (field->type) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_YEAR:
        case MYSQL_TYPE_LONGLONG:
            column.reading = isUnsigned ? Reading::Unsigned : Reading::Integer;
            column.type = field->type == MYSQL_TYPE_LONGLONG
                              ? QMetaType(isUnsigned ? QMetaType::ULongLong : QMetaType::LongLong)
                              : QMetaType(isUnsigned ? QMetaType::UInt : QMetaType::Int);
            // Read into 64 bits whatever the column's width; column.type remembers the width, and
            // data() narrows to it.
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.is_unsigned = isUnsigned;
            b.buffer = &column.integer;
            break;
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE:
        case MYSQL_TYPE_DECIMAL:
        case MYSQL_TYPE_NEWDECIMAL:
            column.reading = Reading::Double;
            column.type = QMetaType(QMetaType::Double);
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &column.real;
            break;
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_TIME:
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_TIMESTAMP:
            column.reading = Reading::Time;
            column.type = QMetaType(field->type == MYSQL_TYPE_DATE   ? QMetaType::QDate
                                    : field->type == MYSQL_TYPE_TIME ? QMetaType::QTime
                                                                     : QMetaType::QDateTime);
            b.buffer_type = field->type;
            b.buffer = &column.time;
            b.buffer_length = sizeof column.time;
            break;
        default:
            // Of its own length: read once its length is known.
            column.reading = isBlob(field->type) && field->charsetnr == binaryCharset ? Reading::Bytes : Reading::Text;
            column.type = QMetaType(column.reading == Reading::Bytes ? QMetaType::QByteArray : QMetaType::QString);
            // No buffer is given and buffer_length stays 0, so a fetch reports only the length,
            // and textOf() can then make room for exactly that much.
            b.buffer_type = column.reading == Reading::Bytes ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
            break;
        }
    }
    if (mysql_stmt_bind_result(stmt, binds_.data()) != 0) {
        setLastError(QSqlError(QStringLiteral("QMYSQL3: Unable to bind outvalues"),
                               QString::fromUtf8(mysql_stmt_error(stmt)), QSqlError::StatementError,
                               QString::number(mysql_stmt_errno(stmt))));
        setActive(false);
    }
    setAt(QSql::BeforeFirstRow);
}

// The rows are freed while statement_ is still held. The handle itself is released only after this
// body, and from then on the statement can be picked for another run.
KeptStatementResult::~KeptStatementResult() {
    if (meta_) {
        mysql_free_result(meta_);
        mysql_stmt_free_result(statement_->handle());
    }
}

bool KeptStatementResult::fetch(int row) {
    // An empty result makes fetchLast() ask for row -1, which is refused here like any row past
    // the end.
    if (!isSelect() || row < 0 || row >= rows_)
        return false;
    MYSQL_STMT* stmt = statement_->handle();
    if (row != at() + 1)
        mysql_stmt_data_seek(stmt, quint64(row));
    const int answer = mysql_stmt_fetch(stmt);
    // Truncation is an expected answer here: text and byte columns have no buffer, so content that
    // is not empty cannot fit.
    if (answer != 0 && answer != MYSQL_DATA_TRUNCATED)
        return false;
    setAt(row);
    return true;
}

bool KeptStatementResult::fetchFirst() {
    return fetch(0);
}

bool KeptStatementResult::fetchLast() {
    return fetch(rows_ - 1);
}

bool KeptStatementResult::isNull(int column) {
    return column < 0 || column >= int(columns_.size()) || columns_[column].isNull;
}

QVariant KeptStatementResult::data(int column) {
    if (column < 0 || column >= int(columns_.size()))
        return {};
    const Column& c = columns_[column];
    // A null keeps its column's type, so a caller can still tell a missing number from a missing
    // date.
    if (c.isNull)
        return QVariant(c.type);
    switch (c.reading) {
    case Reading::Integer:
        return c.type.id() == QMetaType::LongLong ? QVariant(qlonglong(c.integer)) : QVariant(int(c.integer));
    case Reading::Unsigned:
        return c.type.id() == QMetaType::ULongLong ? QVariant(qulonglong(c.integer)) : QVariant(uint(c.integer));
    case Reading::Double:
        return c.real;
    case Reading::Time:
        if (c.type.id() == QMetaType::QDate)
            return dateOf(c.time);
        if (c.type.id() == QMetaType::QTime)
            return timeOf(c.time);
        return QDateTime(dateOf(c.time), timeOf(c.time));
    case Reading::Text:
    case Reading::Bytes:
        return textOf(column);
    }
    return {};
}

QVariant KeptStatementResult::textOf(int column) {
    Column& c = columns_[column];
    QByteArray bytes(qsizetype(c.length), Qt::Uninitialized);
    // The length comes from the latest fetch(), so this reads the current row. A length of 0
    // leaves nothing to get and gives an empty value, not a null.
    if (c.length > 0) {
        MYSQL_BIND b;
        std::memset(&b, 0, sizeof b);
        unsigned long length = 0;
        b.buffer_type = binds_[column].buffer_type;
        b.buffer = bytes.data();
        b.buffer_length = c.length;
        b.length = &length;
        // Content that cannot be read comes back as a null of the column's type, just as a NULL in
        // the row does.
        if (mysql_stmt_fetch_column(statement_->handle(), &b, unsigned(column), 0) != 0)
            return QVariant(c.type);
    }
    if (c.reading == Reading::Bytes)
        return bytes;
    return QString::fromUtf8(bytes);
}

bool KeptStatementResult::reset(const QString&) {
    return false; // runs only what it was prepared with
}

int KeptStatementResult::size() {
    return isSelect() ? rows_ : -1;
}

int KeptStatementResult::numRowsAffected() {
    return rowsAffected_;
}

QVariant KeptStatementResult::lastInsertId() const {
    // An id of 0 means that the run generated none, and gives an invalid variant.
    return insertId_ ? QVariant(insertId_) : QVariant();
}

QSqlRecord KeptStatementResult::record() const {
    // Holds names and types only, no values of the current row.
    QSqlRecord record;
    for (const Column& column : columns_)
        record.append(QSqlField(column.name, column.type));
    return record;
}

} // namespace etiketpost::data
