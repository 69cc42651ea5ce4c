#include "data/StatementWait.h"

#include <utility>

namespace etiketpost::data {

namespace {

StatementWaitIndicator& indicator() {
    static StatementWaitIndicator shown;
    return shown;
}

} // namespace

void setStatementWaitIndicator(StatementWaitIndicator shown) {
    indicator() = std::move(shown);
}

const StatementWaitIndicator& statementWaitIndicator() {
    return indicator();
}

StatementWait::StatementWait() {
    if (indicator().begin)
        indicator().begin();
}

StatementWait::~StatementWait() {
    if (indicator().end)
        indicator().end();
}

} // namespace etiketpost::data
