#pragma once

#include "labels/print/LabelPrintJob.h"
#include "labels/print/PrinterKinds.h"

#include <QList>
#include <QObject>
#include <QThread>

namespace etiketpost::labels {

class PrintJobWatch;

// How a followed job ended.
struct EndedPrintJob {
    LabelPrintJob job;
    bool completed = false; // the printer took the whole label; else the job was cancelled or aborted
    QString reason;         // why a job failed, in the operator's words and the print system's
};

// Follows label jobs in the print system from a thread of its own, so that the operator never waits on
// it, and tells on the thread that made it how each ended, and which have waited too long and why.
class PrintJobFollower : public QObject {
    Q_OBJECT
public:
    // A job still waiting after `overdueSeconds` is told once as overdue. The follower makes printers of
    // its own with `printers`, on its thread.
    PrintJobFollower(int overdueSeconds, const PrinterKindSettings& printers, QObject* parent = nullptr);
    ~PrintJobFollower() override;

    void follow(const LabelPrintJob& job);
    // The job is followed no further and its printer is asked to cancel it, on the follower's thread;
    // returns once it has asked.
    void cancel(const LabelPrintJob& job);

signals:
    // The jobs that ended since the last look, together.
    void jobsEnded(const QList<etiketpost::labels::EndedPrintJob>& ended);
    // Jobs that have waited longer than the time-out, each with its printer's reason where it has one.
    void jobsOverdue(const QList<etiketpost::labels::EndedPrintJob>& waiting);

private:
    QThread thread_;
    PrintJobWatch* watch_; // lives on thread_
};

} // namespace etiketpost::labels
