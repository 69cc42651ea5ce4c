#pragma once

#include "board/BoardState.h"

#include <QByteArray>

namespace etiketpost::board {

// The board's figures in the Prometheus text format (version 0.0.4). The database's figures are left
// out while it does not answer, and etiketpost_database_up says so.
QByteArray boardMetrics(const BoardSnapshot& snapshot);

} // namespace etiketpost::board
