#pragma once

#include "labels/LabelPrintJob.h"

#include <QString>

namespace etiketpost::labels {

// Where a label's print job stands, as the print system tells it.
struct PrintJobStatus {
    enum class Progress {
        Waiting,   // pending, held, processing or stopped: the label may still come out
        Completed, // the printer has taken the whole label
        Failed,    // cancelled or aborted, or the print system no longer knows the job
        Unknown,   // the print system did not answer; ask again
    };
    Progress progress = Progress::Unknown;
    QString reason; // for a failed job, why, in the operator's words and the print system's
};

// Asks the print system about the job.
PrintJobStatus askPrintJobStatus(const LabelPrintJob& job);
// Why the job's printer does not print now, in the operator's words and the print system's, or empty
// when it tells of nothing.
QString printerHoldUp(const QString& printer);
// Asks the print system to cancel the job; a job that has ended already stays as it ended.
void cancelPrintJob(const LabelPrintJob& job);

} // namespace etiketpost::labels
