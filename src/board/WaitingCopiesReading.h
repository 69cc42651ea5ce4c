#pragma once

#include "board/BoardViews.h"

#include <QSqlDatabase>

namespace etiketpost::board {

// The copies of library orders that carry a material number but are not counted as prepared: their
// number and, in the order of their numbers, the first `shown` of them. Work-note copies (no library
// order, the ERP's copy number in copynr) are never stamped and are left out.
WaitingView readWaitingCopies(const QSqlDatabase& db, int shown);

} // namespace etiketpost::board
