#pragma once

#include "board/BoardState.h"

#include <QByteArray>

namespace etiketpost::board {

// The page's data: every figure and text the page shows, the texts from the database as they stand
// (the page puts them in as text, never as markup).
// Copies waiting longer than `waitingAlertMinutes` since their label was last counted are a problem.
// Every time is shown on the database's clock, named by its offset from UTC.
QByteArray boardJson(const BoardSnapshot& snapshot, int waitingAlertMinutes);

} // namespace etiketpost::board
