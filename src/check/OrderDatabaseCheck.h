#pragma once

#include "check/CheckLine.h"
#include "data/OrderDatabaseSettings.h"

#include <QList>

namespace etiketpost::check {

// The order database as the station needs it: the connection on the given host, every table and
// column the station uses with latin1 text, the right to lock the number series, and the numbers left
// in the shared series.
QList<CheckLine> checkOrderDatabase(const data::OrderDatabaseSettings& settings, const QString& host);

} // namespace etiketpost::check
