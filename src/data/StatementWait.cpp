#include "data/StatementWait.h"

#include <QThread>
#include <atomic>
#include <utility>

namespace etiketpost::data {

namespace {

StatementWaitIndicator& indicator() {
    static StatementWaitIndicator shown;
    return shown;
}

// The thread of the window that shows the wait: statements on other threads (stamps tried again beside
// the operator, the board's readings) are not the operator's wait.
std::atomic<QThread*>& indicatorThread() {
    static std::atomic<QThread*> thread{nullptr};
    return thread;
}

int& unshownScopes() {
    static int open = 0;
    return open;
}

} // namespace

void setStatementWaitIndicator(StatementWaitIndicator shown) {
    indicator() = std::move(shown);
    indicatorThread() = QThread::currentThread();
}

const StatementWaitIndicator& statementWaitIndicator() {
    return indicator();
}

StatementWait::StatementWait()
    : shown_(QThread::currentThread() == indicatorThread() && unshownScopes() == 0) {
    if (shown_ && indicator().begin)
        indicator().begin();
}

StatementWait::~StatementWait() {
    if (shown_ && indicator().end)
        indicator().end();
}

UnshownStatements::UnshownStatements() {
    ++unshownScopes();
}

UnshownStatements::~UnshownStatements() {
    --unshownScopes();
}

} // namespace etiketpost::data
