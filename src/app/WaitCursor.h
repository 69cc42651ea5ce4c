#pragma once

// The hourglass over every window while a statement of the order database runs, gone again however
// the statement ends.
void showWaitCursorWhileStatementsRun();
