#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace etiketpost::data {

// What the text columns of one order-database table can hold, read from the server: Windows-1252
// characters (the latin1 columns), and at most so many of them. Used to refuse a text with a clear
// message before a statement would fail on it.
class TextColumnLimits {
public:
    // Reads the table's columns. Throws DatabaseError.
    TextColumnLimits(const QSqlDatabase& db, const QString& table);

    // Empty when the column can hold the text; otherwise why not, naming the column and the offending
    // character or length.
    QString problem(const QString& column, const QString& text) const;

private:
    QHash<QString, qint64> longest_;
};

} // namespace etiketpost::data
