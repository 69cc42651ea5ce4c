#pragma once

#include "labels/print/PrinterKinds.h"

#include <QString>

namespace etiketpost::engine {

// How the station follows its labels through the print system.
struct LabelFollowSettings {
    // The station's journal of labels in flight.
    QString journalPath;
    // How long a label may wait in its printer's queue before the operator is told why.
    int overdueSeconds = 20;
    // The printers the labels are followed on.
    labels::PrinterKindSettings printers;
};

} // namespace etiketpost::engine
