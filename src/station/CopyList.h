#pragma once

#include "data/CopyRows.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace etiketpost::station {

// The copy list: the copies the last search found, in its full shape (id, titel, materialenr, kundenr,
// isbn, faust) or short shape (id, materialenr), and a cursor on the current copy that the reprint
// commands follow. Moving on from the last copy sets the end flag and leaves the cursor where it is.
// Closed until the first search fills it. The grid shows it.
class CopyList : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The copies a search found; the cursor on the first.
    void fill(const data::CopyListing& listing);

    bool isOpen() const { return open_; }
    int size() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    // The short shape has no customer column: its copies have no order to read one from.
    bool isShortShape() const { return columns_.size() == 2; }

    void first();
    void next();
    // The operator's choice of copy in the grid.
    void moveTo(int row);
    bool atEnd() const { return atEnd_; }
    // A column of the current copy; empty when the list has no copy.
    QString value(const QString& column) const;
    // The number a command has just given the current copy.
    void showMaterialNumber(const QString& number);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void cursorMoved(int row);

private:
    void setCursor(int row, bool atEnd);

    bool open_ = false;
    QStringList columns_;
    std::vector<QVariantList> rows_;
    int cursor_ = 0;
    bool atEnd_ = true;
};

} // namespace etiketpost::station
