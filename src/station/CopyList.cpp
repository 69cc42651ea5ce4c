#include "station/CopyList.h"

namespace etiketpost::station {

void CopyList::fill(const data::CopyListing& listing) {
    QStringList columns =
        listing.shortShape
            ? QStringList{QStringLiteral("id"), QStringLiteral("materialenr")}
            : QStringList{QStringLiteral("id"),      QStringLiteral("titel"), QStringLiteral("materialenr"),
                          QStringLiteral("kundenr"), QStringLiteral("isbn"),  QStringLiteral("faust")};
    std::vector<QVariantList> rows;
    for (const data::ListedCopy& copy : listing.copies)
        rows.push_back(listing.shortShape ? QVariantList{copy.id, copy.materialenr}
                                          : QVariantList{copy.id, copy.titel, copy.materialenr, copy.kundenr,
                                                         copy.isbn, copy.faust});

    beginResetModel();
    open_ = true;
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    endResetModel();
    first();
}

void CopyList::first() {
    setCursor(0, rows_.empty());
}

void CopyList::next() {
    if (cursor_ + 1 < size())
        setCursor(cursor_ + 1, false);
    else
        setCursor(cursor_, true);
}

void CopyList::moveTo(int row) {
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

void CopyList::showMaterialNumber(const QString& number) {
    const qsizetype column = columns_.indexOf(QStringLiteral("materialenr"));
    if (rows_.empty() || column < 0)
        return;
    rows_[cursor_][column] = number;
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

} // namespace etiketpost::station
