#pragma once

#include <QStyledItemDelegate>

namespace etiketpost::ui {

// Shows a grid column's values and offers no editor for them: the column is derived, not typed.
class ReadOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
        return nullptr;
    }
};

} // namespace etiketpost::ui
