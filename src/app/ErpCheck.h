#pragma once

#include "app/CheckLine.h"
#include "erp/ErpSettings.h"

#include <QList>

namespace etiketpost::app {

// The ERP as the station reads it: the connection opens, and each of its queries runs.
QList<CheckLine> checkErp(const erp::ErpSettings& settings);

} // namespace etiketpost::app
