#pragma once

#include "board/BoardState.h"

#include <QByteArray>

namespace etiketpost::board {

// The page's data: every figure and text the page shows, the texts from the database as they stand
// (the page puts them in as text, never as markup).
QByteArray boardJson(const BoardSnapshot& snapshot);

} // namespace etiketpost::board
