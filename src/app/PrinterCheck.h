#pragma once

#include "app/CheckLine.h"

#include <QList>

namespace etiketpost::app {

// Each label kind's printer, as a label of that kind would find it now: one line per kind.
QList<CheckLine> checkPrinters();

} // namespace etiketpost::app
