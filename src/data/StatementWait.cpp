/*
 * Calls the indicator's begin and end around a statement, unless an unshown scope is open when the
 * wait is made.
 */
#include "data/StatementWait.h"

#include <utility>

namespace etiketpost::data {

namespace {

StatementWaitIndicator& indicator() {
    static StatementWaitIndicator shown;
    return shown;
}

int& unshownScopes() {
    static int open = 0;
    return open;
}

} // namespace

void setStatementWaitIndicator(StatementWaitIndicator shown) {
    indicator() = std::move(shown);
}

const StatementWaitIndicator& statementWaitIndicator() {
    return indicator();
}

// The choice is kept for the destructor, so begin and end stay paired even when an unshown scope
// opens or closes during the wait.
StatementWait::StatementWait() : shown_(unshownScopes() == 0) {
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
