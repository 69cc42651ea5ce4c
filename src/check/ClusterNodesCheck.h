#pragma once

#include "check/CheckLine.h"
#include "data/OrderDatabaseSettings.h"

#include <QList>

namespace etiketpost::check {

// Every node the settings list, with its state as it tells it, failed when it is down, not Synced or of
// another cluster than `clusterId`; and whether the list names a majority of the cluster's members, as a
// goods-flow label's turn needs.
QList<CheckLine> checkClusterNodes(const data::OrderDatabaseSettings& settings, const QString& clusterId);

} // namespace etiketpost::check
