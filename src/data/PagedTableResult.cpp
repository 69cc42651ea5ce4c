/*
 * Presents a table in key order as a scrollable query result while reading it from the server in
 * pages. The first page also brings the highest key, which bounds the later pages; each of those
 * starts after the last key read, so the key must be a unique whole number. A fetch reads on until
 * its row is there, then positions the page that holds it, and values are answered from that page.
 * Pages already read are kept, so scrolling back runs no statement.
 */
#include "data/PagedTableResult.h"

#include "data/BoundQuery.h"
#include "data/StationError.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace etiketpost::data {

namespace {

QString columnList(const QSqlDriver& driver, const QSqlRecord& columns) {
    QStringList names;
    for (int i = 0; i < columns.count(); ++i)
        names << driver.escapeIdentifier(columns.fieldName(i), QSqlDriver::FieldName);
    return names.join(QStringLiteral(", "));
}

} // namespace

// The subquery repeats the highest key as an extra last column, so rows and bound arrive in one
// statement.
QString PagedTableResult::firstPageStatement(const QSqlDatabase& db, const QString& table,
                                             const QSqlRecord& columns, const QString& key) {
    const QSqlDriver& driver = *db.driver();
    const QString escapedTable = driver.escapeIdentifier(table, QSqlDriver::TableName);
    const QString escapedKey = driver.escapeIdentifier(key, QSqlDriver::FieldName);
    return QStringLiteral("SELECT %1, (SELECT MAX(%2) FROM %3) FROM %3 ORDER BY %2 LIMIT %4")
        .arg(columnList(driver, columns), escapedKey, escapedTable)
        .arg(pageRows);
}

PagedTableResult::PagedTableResult(const QSqlDatabase& db, const QString& table, const QString& key,
                                   QSqlQuery firstPage)
    : QSqlResult(db.driver()), db_(db), table_(table), key_(key), columns_(firstPage.record()) {
    // The extra column is dropped from the record and from the column list of later pages, but its
    // index is still needed to read the bound from the first page.
    const int highestKeyColumn = columns_.count() - 1;
    columns_.remove(highestKeyColumn);
    columns_.clearValues();
    columnList_ = columnList(*db.driver(), columns_);
    setQuery(firstPage.lastQuery());
    setSelect(true);
    setForwardOnly(false);
    setActive(true);
    if (firstPage.first())
        highestKey_ = firstPage.value(highestKeyColumn).toLongLong();
    addPage(std::move(firstPage), pageRows);
}

void PagedTableResult::addPage(QSqlQuery rows, int asked) {
    // Moving to the last row gives the count and leaves the query where the page's last key can be
    // read, which must happen before the query is moved away.
    const int count = rows.last() ? rows.at() + 1 : 0;
    if (count > 0) {
        lastKey_ = rows.value(key_).toLongLong();
        pages_.push_back({rowsRead_, std::move(rows)});
        rowsRead_ += count;
    }
    // A short page ends the table. Reaching the highest key does too, which saves one empty read
    // when the last page is exactly full.
    if (count < asked || lastKey_ >= highestKey_)
        allRead_ = true;
}

// Rows added above the highest key after the first page stay out, so the result has a fixed end.
bool PagedTableResult::readPage(int rows) {
    const QSqlDriver& driver = *db_.driver();
    const QString key = driver.escapeIdentifier(key_, QSqlDriver::FieldName);
    // The keys are whole numbers the table itself gave, so they go into the text as numbers.
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 > %4 AND %3 <= %5 ORDER BY %3 LIMIT %6")
                                  .arg(columnList_, driver.escapeIdentifier(table_, QSqlDriver::TableName), key)
                                  .arg(lastKey_)
                                  .arg(highestKey_)
                                  .arg(rows);
    try {
        addPage(runFixed(db_, statement), rows);
        return true;
    } catch (const DatabaseError& error) {
        setLastError(QSqlError(error.text(), QString(), QSqlError::StatementError, error.serverCode()));
        return false;
    }
}

bool PagedTableResult::readRowsUpTo(int row) {
    // After a page the server did not give, its error stands: the rows end there until a new select.
    if (lastError().isValid())
        return row < rowsRead_;
    while (row >= rowsRead_ && !allRead_) {
        // A far jump takes one larger page instead of many: with 100 rows read, row 999 asks for
        // 900, or for pageRows if that is more.
        if (!readPage(std::max(pageRows, row + 1 - rowsRead_)))
            return false;
    }
    return row < rowsRead_;
}

QSqlQuery& PagedTableResult::rowsOfPageWith(int row) {
    // Finds the first page that starts after the row and steps back one: with pages starting at 0,
    // 100 and 250, row 120 gives the second. The row must already have been read.
    const auto after = std::upper_bound(pages_.begin(), pages_.end(), row,
                                        [](int r, const Page& page) { return r < page.firstRow; });
    currentPage_ = std::size_t(after - pages_.begin()) - 1;
    return pages_[currentPage_].rows;
}

bool PagedTableResult::fetch(int row) {
    if (row < 0 || !readRowsUpTo(row))
        return false;
    QSqlQuery& rows = rowsOfPageWith(row);
    // Each page counts its own rows from 0, so row 120 in a page starting at 100 is its row 20.
    if (!rows.seek(row - pages_[currentPage_].firstRow))
        return false;
    setAt(row);
    return true;
}

bool PagedTableResult::fetchFirst() {
    return fetch(0);
}

bool PagedTableResult::fetchLast() {
    // One below the largest int, because readRowsUpTo adds 1 to the row. If reading fails, the
    // last row read so far is used; with no rows, fetch refuses -1.
    readRowsUpTo(std::numeric_limits<int>::max() - 1);
    return fetch(rowsRead_ - 1);
}

QVariant PagedTableResult::data(int column) {
    return pages_[currentPage_].rows.value(column);
}

bool PagedTableResult::isNull(int column) {
    return pages_[currentPage_].rows.isNull(column);
}

bool PagedTableResult::reset(const QString&) {
    // Its one statement is the table's, given when it was made.
    return false;
}

int PagedTableResult::size() {
    // The number of rows is not known until the last page is read, so none is reported.
    return -1;
}

int PagedTableResult::numRowsAffected() {
    return -1;
}

QSqlRecord PagedTableResult::record() const {
    return columns_;
}

} // namespace etiketpost::data
