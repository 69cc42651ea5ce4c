#pragma once

namespace etiketpost::ui {

// The hourglass over every window while a statement of the order database runs, gone again however
// the statement ends.
void showWaitCursorWhileStatementsRun();

} // namespace etiketpost::ui
