#pragma once

#include "data/ScanReads.h"
#include "data/TitleRow.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <optional>

namespace etiketpost::data {

// Reads title rows from the title table, one statement per row, so that every text of a title comes
// from one read. Keeps nothing between reads but what a scan it is given keeps: a title catalogued
// meanwhile is read as it now stands.
class TitleStore {
public:
    explicit TitleStore(const QSqlDatabase& db, ScanReads* scan = nullptr) : db_(db), scan_(scan) {}

    // The title with that faust; none when the table has no such row. Throws DatabaseError.
    std::optional<TitleRow> findByFaust(const QString& faust) const;
    // The title with that ISBN, the lowest faust of several; none when there is none. Throws
    // DatabaseError.
    std::optional<TitleRow> findByIsbn(const QString& isbn) const;
    // The title with that faust, or a row with every text empty when there is none.
    TitleRow byFaust(const QString& faust) const { return findByFaust(faust).value_or(TitleRow{}); }
    // The title's whole catalogue record (alt), empty when there is no such title. Throws DatabaseError.
    QString fullRecord(const QString& faust) const;

    // A title row's columns as the table `alias` names them, for a statement that reads titles along with
    // other rows; rowFrom reads them back from the column `first` on: none where the row had no title.
    static QString columns(const QString& alias);
    static int columnCount();
    static std::optional<TitleRow> rowFrom(const QSqlQuery& row, int first);

private:
    QSqlDatabase db_;
    ScanReads* scan_;
};

} // namespace etiketpost::data
