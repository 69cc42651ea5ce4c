#include "WaitCursor.h"

#include "StatementWait.h"

#include <QCursor>
#include <QGuiApplication>

void showWaitCursorWhileStatementsRun() {
    setStatementWaitIndicator({.begin = [] { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); },
                               .end = [] { QGuiApplication::restoreOverrideCursor(); }});
}
