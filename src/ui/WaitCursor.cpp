#include "ui/WaitCursor.h"

#include "data/StatementWait.h"

#include <QCursor>
#include <QGuiApplication>

namespace etiketpost::ui {

void showWaitCursorWhileStatementsRun() {
    data::setStatementWaitIndicator(
        {.begin = [] { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); },
         .end = [] { QGuiApplication::restoreOverrideCursor(); }});
}

} // namespace etiketpost::ui
