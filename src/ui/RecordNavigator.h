#pragma once

#include <QWidget>

namespace etiketpost::ui {

// The row of buttons under a grid that moves through its records and saves, drops, deletes or
// re-reads them. The window that owns the grid carries out each action.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    enum class Action { First, Prior, Next, Last, Delete, Post, Cancel, Refresh };

    explicit RecordNavigator(QWidget* parent = nullptr);

signals:
    void triggered(RecordNavigator::Action action);
};

} // namespace etiketpost::ui
