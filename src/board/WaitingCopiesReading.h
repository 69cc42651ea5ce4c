#pragma once

#include "board/BoardViews.h"

#include <QSqlDatabase>

namespace etiketpost::board {

// The copies of library orders that carry a material number but are not counted as prepared: their
// number, and `shown` of their goods-flow labels with the copies of each, those that waited longest
// first. Work-note copies (no library order, the ERP's copy number in copynr) are never stamped and are
// left out.
WaitingView readWaitingCopies(const QSqlDatabase& db, int shown);

} // namespace etiketpost::board
