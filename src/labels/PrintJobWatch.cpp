/*
 * Polls the print system about each followed job from a timer that runs while there are jobs to
 * watch. A job leaves the list when it has ended or is forgotten, and the follower hears of ended
 * and overdue jobs in batches.
 */
#include "labels/PrintJobWatch.h"

#include "labels/PrintJobStatus.h"

namespace etiketpost::labels {

namespace {

// A label printer takes a label in a second or so; a few looks a second catch the end soon after.
constexpr int lookIntervalMs = 100;

} // namespace

PrintJobWatch::PrintJobWatch(PrintJobFollower& follower, int overdueSeconds)
    : follower_(follower), overdueSeconds_(overdueSeconds), timer_(this) {
    timer_.setInterval(lookIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &PrintJobWatch::look);
}

void PrintJobWatch::follow(const LabelPrintJob& job) {
    jobs_.push_back({job, QDeadlineTimer(std::chrono::seconds(overdueSeconds_))});
    if (!timer_.isActive())
        timer_.start();
}

void PrintJobWatch::forget(const LabelPrintJob& job) {
    // The timer is left alone; the next look stops it if the list is empty. A report already
    // queued still reaches the follower.
    std::erase_if(jobs_, [&job](const Watched& watched) { return watched.job == job; });
}

void PrintJobWatch::look() {
    QList<EndedPrintJob> ended;
    QList<EndedPrintJob> overdue;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        const PrintJobStatus status = askPrintJobStatus(it->job);
        if (status.progress == PrintJobStatus::Progress::Completed ||
            status.progress == PrintJobStatus::Progress::Failed) {
            ended.append({it->job, status.progress == PrintJobStatus::Progress::Completed, status.reason});
            // erase returns the next element, so the step at the loop's end must be skipped.
            it = jobs_.erase(it);
            continue;
        }
        // An overdue job is reported once and stays watched, so its end is still told later.
        if (!it->toldOverdue && it->overdue.hasExpired()) {
            it->toldOverdue = true;
            overdue.append({it->job, false, printerHoldUp(it->job.printer)});
        }
        ++it;
    }
    if (jobs_.empty())
        timer_.stop();
    // Queued delivery with copied lists lets receivers call follow or forget after this loop is
    // done with jobs_.
    PrintJobFollower* follower = &follower_;
    if (!ended.isEmpty())
        QMetaObject::invokeMethod(follower, [follower, ended] { emit follower->jobsEnded(ended); },
                                  Qt::QueuedConnection);
    if (!overdue.isEmpty())
        QMetaObject::invokeMethod(follower, [follower, overdue] { emit follower->jobsOverdue(overdue); },
                                  Qt::QueuedConnection);
}

} // namespace etiketpost::labels
