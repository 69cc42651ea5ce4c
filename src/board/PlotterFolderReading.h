#pragma once

#include "board/BoardViews.h"

#include <QString>
#include <chrono>

namespace etiketpost::board {

// The newest plotter file in the folder, as this machine sees it. The folder is walked file by file,
// holding only the newest one found, and the walk ends after `budget`: a folder of very many files
// (or a slow network share) gives the newest of those seen, and a note that says so.
PlotterFolderView readPlotterFolder(const QString& folder, std::chrono::milliseconds budget);

} // namespace etiketpost::board
