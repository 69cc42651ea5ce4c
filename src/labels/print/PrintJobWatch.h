#pragma once

#include "labels/print/PrintJobFollower.h"
#include "labels/print/Printers.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <optional>
#include <vector>

namespace etiketpost::labels {

// The follower's worker, on the follower's thread, with printers of its own made there: asks each job's
// printer about its jobs a few times a second until they end. A job its printer no longer knows (purged,
// or a print server restarted with an empty spool or keeping no history) ends as not known to have
// printed, once its request must have ended.
class PrintJobWatch : public QObject {
    Q_OBJECT
public:
    PrintJobWatch(PrintJobFollower& follower, int overdueSeconds, const PrinterKindSettings& printers);

    void follow(const LabelPrintJob& job);
    void forget(const LabelPrintJob& job);
    // Forgets the job and has its printer cancel it, asking again while the printer does not answer.
    void cancel(const LabelPrintJob& job);

private:
    struct Watched {
        LabelPrintJob job; // as the station knows it
        QDeadlineTimer overdue;
        QDeadlineTimer settled; // by then the request that sent the job has ended, whatever its answer
        bool toldOverdue = false;
    };
    void look();
    void cancelWaiting();
    Printers& printers();
    void startLooking();

    PrintJobFollower& follower_;
    int overdueSeconds_;
    PrinterKindSettings settings_;
    std::optional<Printers> printers_; // made on the follower's thread, at the first look
    QTimer timer_;                     // a child, so that it moves to the follower's thread with the watch
    std::vector<Watched> jobs_;
    std::vector<LabelPrintJob> toCancel_; // their printers have not answered yet
};

} // namespace etiketpost::labels
