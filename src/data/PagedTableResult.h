#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <vector>

namespace etiketpost::data {

// The rows of one table in the order of its whole-number key, read from the server a page at a time as
// they are asked for, so that a grid on a large table shows its first rows at once and fetches the
// rest as it is scrolled. A row asked for beyond the next page comes with every row before it, in one
// statement. The rows are those the table held when the first page was read: a row added later
// shows after the next select, as it did when a select read every row at once. How many rows there
// are is known only when the last page is in (size() is -1), so a model on it grows as rows are
// fetched. A page the server does not give ends the rows there, with its error as the last error.
class PagedTableResult : public QSqlResult {
public:
    static constexpr int pageRows = 256;

    // The first page's statement: the columns, in order, of its first pageRows rows, and in one more
    // column the highest key the table holds now.
    static QString firstPageStatement(const QSqlDatabase& db, const QString& table, const QSqlRecord& columns,
                                      const QString& key);
    // firstPage: what firstPageStatement gave, run.
    PagedTableResult(const QSqlDatabase& db, const QString& table, const QString& key, QSqlQuery firstPage);

protected:
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool reset(const QString& query) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;

private:
    struct Page {
        int firstRow;
        QSqlQuery rows;
    };

    void addPage(QSqlQuery rows, int asked);
    // Reads pages until the row is in or the table has no more; says whether the row is in.
    bool readRowsUpTo(int row);
    bool readPage(int rows);
    QSqlQuery& rowsOfPageWith(int row);

    QSqlDatabase db_;
    QString table_;
    QString key_;
    QSqlRecord columns_;
    QString columnList_;
    std::vector<Page> pages_;
    int rowsRead_ = 0;
    bool allRead_ = false;
    qlonglong lastKey_ = 0;
    qlonglong highestKey_ = 0;
    std::size_t currentPage_ = 0;
};

} // namespace etiketpost::data
