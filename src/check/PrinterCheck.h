#pragma once

#include "check/CheckLine.h"

#include <QList>

namespace etiketpost::check {

// Each label kind's printer, as a label of that kind would find it now: one line per kind, failed when
// its queue is stopped or refuses jobs. A print system that does not answer gives one line that says so.
QList<CheckLine> checkPrinters();

} // namespace etiketpost::check
