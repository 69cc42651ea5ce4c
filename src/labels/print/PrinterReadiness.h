#pragma once

#include <QString>
#include <optional>

namespace etiketpost::labels {

// Whether a printer's queue takes labels now, as the print system tells of it.
struct PrinterReadiness {
    bool stopped = false;      // the queue prints nothing (cupsdisable, or the print system's own stop)
    bool acceptingJobs = true; // the queue takes new jobs (cupsreject says no)
    QString reason;            // the print system's own words for the state; empty when it gives none

    bool takesLabels() const { return !stopped && acceptingJobs; }
};

// Why the print system does not answer at all, naming where it was asked; nothing when it answers,
// whether it has printers or not.
std::optional<QString> printSystemSilence();

// The queue of that printer now. A printer the print system does not know takes no labels, with the
// print system's reason.
PrinterReadiness printerReadiness(const QString& printerName);

} // namespace etiketpost::labels
