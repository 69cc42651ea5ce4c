#pragma once

#include <functional>

namespace etiketpost::data {

// How the station shows that it waits for the order database (the hourglass). The window layer sets
// it on the window's thread, and only statements on that thread show it; the data layer only marks where
// each statement begins and ends.
struct StatementWaitIndicator {
    std::function<void()> begin;
    std::function<void()> end;
};

void setStatementWaitIndicator(StatementWaitIndicator indicator);
const StatementWaitIndicator& statementWaitIndicator();

// One statement's wait: begins when made and ends on every way out, an error included.
class StatementWait {
public:
    StatementWait();
    ~StatementWait();
    StatementWait(const StatementWait&) = delete;
    StatementWait& operator=(const StatementWait&) = delete;

private:
    bool shown_;
};

// While one is alive, statements show no wait: the number series' own connection, which the operator
// never sees waiting.
class UnshownStatements {
public:
    UnshownStatements();
    ~UnshownStatements();
    UnshownStatements(const UnshownStatements&) = delete;
    UnshownStatements& operator=(const UnshownStatements&) = delete;
};

} // namespace etiketpost::data
