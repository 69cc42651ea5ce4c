#pragma once

#include "board/BoardState.h"

#include <QList>
#include <QString>

namespace etiketpost::board {

// Something on the floor that wants a hand, in the board's words, most urgent first.
struct BoardProblem {
    QString text;
    QString detail;
};

// Printers out of labels, with the cover open, stopped or refusing jobs; print servers and a database
// that do not answer; series under five working days; copies that have waited longer than
// `waitingAlertMinutes` since their goods-flow label was last counted.
QList<BoardProblem> problemsOf(const BoardSnapshot& snapshot, int waitingAlertMinutes);

// Whether a copy group has waited too long at `now` (the database's clock).
bool waitedTooLong(const WaitingGroup& group, const QDateTime& now, int waitingAlertMinutes);

} // namespace etiketpost::board
