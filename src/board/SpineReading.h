#pragma once

#include "board/BoardViews.h"

#include <QSqlDatabase>

namespace etiketpost::board {

// The spine jobs waiting (every row of plotryg), the oldest one's creation, and the plotter folder the
// setting PlotSavePath names (read apart: PlotterFolderReading).
SpineView readSpine(const QSqlDatabase& db);

} // namespace etiketpost::board
