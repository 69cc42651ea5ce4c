#pragma once

#include "stats/CountTable.h"

class QChart;

namespace etiketpost::stats {

// A new chart of counted groups as bars: one category per value of the first column and the count as
// its height. A middle group column (the date of counts per hour) becomes one bar set per value, so
// that the days of a week stand side by side at each hour. No rows: an empty chart.
QChart* countChartOf(const CountTable& table);

} // namespace etiketpost::stats
