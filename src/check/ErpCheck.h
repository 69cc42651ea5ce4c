#pragma once

#include "check/CheckLine.h"
#include "erp/ErpSettings.h"

#include <QList>

namespace etiketpost::check {

// The ERP as the station reads it: the connection opens, and each of its queries runs.
QList<CheckLine> checkErp(const erp::ErpSettings& settings);

} // namespace etiketpost::check
