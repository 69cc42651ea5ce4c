#pragma once

#include "labels/print/LabelPrintJob.h"

#include <QHash>
#include <QString>
#include <optional>

namespace etiketpost::labels {

// Where a label's print job stands, as the print system tells it.
struct PrintJobStatus {
    enum class Progress {
        Waiting,   // pending, held, processing or stopped: the label may still come out
        Completed, // the printer has taken the whole label
        Failed,    // cancelled or aborted
    };
    Progress progress = Progress::Waiting;
    QString reason; // for a failed job, why, in the operator's words and the print system's
};

// How each of the printer's jobs from `firstJobId` on that has ended by now ended, by job id, in one
// request however long its queue: a queue that falls behind costs the print system no more to follow.
// Nothing when the print system did not answer.
std::optional<QHash<int, PrintJobStatus>> endedJobs(const QString& printer, int firstJobId);
// Why the job's printer does not print now, in the operator's words and the print system's, or empty
// when it tells of nothing.
QString printerHoldUp(const QString& printer);
// The ids of the printer's jobs, ended or not, by their names, in one request; nothing when the print
// system did not answer.
std::optional<QHash<QString, int>> jobIdsByName(const QString& printer);
// Asks the print system to cancel the printer's job with that id; a job that has ended already stays as
// it ended.
void cancelPrintJob(const QString& printer, int id);

} // namespace etiketpost::labels
