#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace etiketpost::ui {

// A captioned group of radio buttons built from a list of item texts, at most one of them selected.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // The caption is the group box title.
    explicit RadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const;
    // The selected item's index, -1 when none is selected.
    int itemIndex() const;
    // Selects the item; an index outside the items changes nothing. Emits no signal.
    void setItemIndex(int index);
    // The selected item's text, empty when none is selected.
    QString selectedItem() const;

signals:
    // The operator has selected an item.
    void clicked();

private:
    QButtonGroup* buttons_;
    QGridLayout* layout_;
};

} // namespace etiketpost::ui
