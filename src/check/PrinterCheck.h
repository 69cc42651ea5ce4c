#pragma once

#include "check/CheckLine.h"
#include "labels/print/PrinterKinds.h"

#include <QList>

namespace etiketpost::check {

// Each label kind's printer, as a label of that kind would find it now: one line per kind, failed when
// its queue is stopped or refuses jobs; then what "printed" means on each kind of printer chosen. A print
// system that does not answer gives one line that says so; one that keeps no job history fails.
QList<CheckLine> checkPrinters(const labels::PrinterKindSettings& settings);

} // namespace etiketpost::check
