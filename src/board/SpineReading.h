#pragma once

#include "board/BoardViews.h"

#include <QSqlDatabase>

namespace etiketpost::board {

// The spine jobs waiting (every row of plotryg), the oldest one's creation, and the newest plotter file
// in the folder the setting PlotSavePath names, as this machine sees that folder.
SpineView readSpine(const QSqlDatabase& db);

} // namespace etiketpost::board
