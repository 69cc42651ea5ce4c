/*
 * Holds a query's result in memory as a table model, together with a cursor that the print
 * commands walk. A fill replaces columns and rows at once and puts the cursor on the first row;
 * later moves go through setCursor, which also tells listeners. The end is a separate mark, not a
 * row past the last, so the cursor's row stays readable after a walk.
 */
#include "app/CopyList.h"

#include "data/BoundQuery.h"

#include <QSqlRecord>

namespace etiketpost::app {

void CopyList::fill(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    // All rows are read before the model is touched, so a statement that throws leaves the old
    // list and its cursor in place.
    QSqlQuery query = data::runBound(db, statement, values);
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    std::vector<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        rows.push_back(std::move(row));
    }

    beginResetModel();
    open_ = true;
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    endResetModel();
    first();
}

void CopyList::first() {
    // An empty list is at its end at once, so a loop that tests atEnd() does not run.
    setCursor(0, rows_.empty());
}

void CopyList::next() {
    // With three rows the cursor goes 0, 1, 2; the third call keeps it at 2 and sets the end mark.
    if (cursor_ + 1 < size())
        setCursor(cursor_ + 1, false);
    else
        setCursor(cursor_, true);
}

void CopyList::moveTo(int row) {
    // Asking for the current row changes nothing, so a listener that answers cursorMoved with
    // moveTo for that row causes no endless round, and the end mark survives.
    if (row >= 0 && row < size() && row != cursor_)
        setCursor(row, false);
}

void CopyList::setCursor(int row, bool atEnd) {
    cursor_ = row;
    atEnd_ = atEnd;
    emit cursorMoved(row);
}

QString CopyList::value(const QString& column) const {
    const qsizetype at = columns_.indexOf(column);
    if (rows_.empty() || at < 0)
        return {};
    return rows_[cursor_][at].toString();
}

void CopyList::refreshMaterialNumber(const QSqlDatabase& db) {
    const qsizetype column = columns_.indexOf(QStringLiteral("materialenr"));
    if (rows_.empty() || column < 0)
        return;
    // The row is found again by its id, so the list's query must have selected that column.
    rows_[cursor_][column] = data::firstValue(
        db, QStringLiteral("SELECT materialenr FROM eksemplar WHERE id = ?"), {value(QStringLiteral("id"))});
    const QModelIndex changed = index(cursor_, static_cast<int>(column));
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

int CopyList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : size();
}

int CopyList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CopyList::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return rows_[index.row()][index.column()];
}

QVariant CopyList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return columns_.value(section);
}

} // namespace etiketpost::app
