#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

// Lets the event loop run, as the station's does between commands, until the condition holds or the
// time is up; returns whether it holds.
template <typename Condition> bool waitFor(Condition condition, int milliseconds = 30000) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}
