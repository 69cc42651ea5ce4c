#include "labels/print/PrintJobStatus.h"
#include "labels/print/PrintServerTimeout.h"

namespace etiketpost::labels {

// The spooler gives no job to follow: a label is out once it has taken it.

std::optional<QHash<int, PrintJobStatus>> endedJobs(const QString&, int) {
    return QHash<int, PrintJobStatus>();
}

QString printerHoldUp(const QString&) {
    return {};
}

std::optional<QHash<QString, int>> jobIdsByName(const QString&) {
    return QHash<QString, int>();
}

void cancelPrintJob(const QString&, int) {}

// The spooler is asked through Qt's printer, which keeps its own time.
void setPrintServerTimeout(int) {}

} // namespace etiketpost::labels
