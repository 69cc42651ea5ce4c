#pragma once

#include <functional>
#include <utility>

namespace etiketpost::ui {

// A window's busy state for as long as a command runs: set on entry and ended on every way out, errors
// included, so that a failing command never leaves a window's buttons disabled. The window says what
// busy means for it (its search buttons, or the one button that started the command).
class BusyScope {
public:
    using SetBusy = std::function<void(bool busy)>;

    explicit BusyScope(SetBusy setBusy) : setBusy_(std::move(setBusy)) { setBusy_(true); }
    ~BusyScope() { setBusy_(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    SetBusy setBusy_;
};

} // namespace etiketpost::ui
