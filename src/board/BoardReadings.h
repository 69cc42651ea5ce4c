#pragma once

#include "board/BoardConfig.h"
#include "board/BoardState.h"
#include "board/ReadingLoop.h"
#include "data/Clock.h"

#include <functional>
#include <memory>

namespace etiketpost::board {

// The board's three readings, each on a thread of its own so that none waits for another: the order
// database, the print systems and the plotter folder, every few seconds into the board's state. A database
// user found to write is passed to `refuse` (from the reading's thread) and the database is not read with it.
// How long one look through the plotter folder may take.
constexpr std::chrono::seconds plotterFolderBudget{5};

class BoardReadings {
public:
    // Config, state and clock must outlive the readings.
    BoardReadings(const BoardConfig& config, BoardState& state, const data::Clock& clock,
                  std::function<void(const QString&)> refuse);

private:
    std::unique_ptr<ReadingLoop> database_;
    std::unique_ptr<ReadingLoop> printers_;
    std::unique_ptr<ReadingLoop> plotterFolder_;
};

} // namespace etiketpost::board
