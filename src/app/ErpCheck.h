#pragma once

#include "CheckLine.h"
#include "ErpSettings.h"

#include <QList>

// The ERP as the station reads it: the connection opens, and each of its queries runs.
QList<CheckLine> checkErp(const ErpSettings& settings);
