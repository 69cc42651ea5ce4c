#pragma once

#include "stats/CountTable.h"
#include "stats/ProductionCounts.h"

#include <QSqlDatabase>
#include <QString>

// The counts as the statistics define them, with the year and week functions applied to every
// stamp: the yardstick the index-friendly counts must match, and the speed they must beat.
etiketpost::stats::CountTable plainCounts(const QSqlDatabase& db, etiketpost::stats::StatisticsType type,
                                          const QString& yearText, const QString& weekText);
