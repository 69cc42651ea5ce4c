#pragma once

#include "app/CheckLine.h"

#include <QList>

namespace etiketpost::app {

// Each label kind's printer, as a label of that kind would find it now: one line per kind, failed when
// its queue is stopped or refuses jobs. A print system that does not answer gives one line that says so.
QList<CheckLine> checkPrinters();

} // namespace etiketpost::app
