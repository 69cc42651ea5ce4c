#pragma once

#include "board/BoardState.h"

#include <QByteArray>

namespace etiketpost::board {

// The board's figures in the Prometheus text format (version 0.0.4). While a source does not answer its
// last figures stay, marked stale; etiketpost_database_up and etiketpost_print_server_up say so.
QByteArray boardMetrics(const BoardSnapshot& snapshot);

} // namespace etiketpost::board
