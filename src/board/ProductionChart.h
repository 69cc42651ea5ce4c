#pragma once

#include "board/BoardViews.h"

#include <QByteArray>

namespace etiketpost::board {

// Today's prepared copies per hour beside those of the same weekday a week ago, as an SVG bar chart.
// Without a reading (nullptr) the chart says there is nothing to show.
QByteArray productionChartSvg(const ProductionView* production);

} // namespace etiketpost::board
