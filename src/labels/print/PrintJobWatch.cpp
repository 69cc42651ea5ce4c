#include "labels/print/PrintJobWatch.h"

#include "labels/print/PrintJobStatus.h"

#include <algorithm>
#include <map>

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
    std::erase_if(jobs_, [&job](const Watched& watched) { return watched.job == job; });
}

void PrintJobWatch::look() {
    QList<EndedPrintJob> ended;
    QList<EndedPrintJob> overdue;
    // One request a printer asks for the jobs that ended since the oldest one followed there, so that a
    // long queue costs the print system no more to follow than a short one.
    std::map<QString, int> oldestJob;
    for (const Watched& watched : jobs_) {
        const auto [at, added] = oldestJob.emplace(watched.job.printer, watched.job.id);
        if (!added)
            at->second = std::min(at->second, watched.job.id);
    }
    std::map<QString, std::optional<QHash<int, PrintJobStatus>>> endedOn;
    for (const auto& [printer, firstJobId] : oldestJob)
        endedOn.emplace(printer, endedJobs(printer, firstJobId));
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        const std::optional<QHash<int, PrintJobStatus>>& endedHere = endedOn.at(it->job.printer);
        if (endedHere && endedHere->contains(it->job.id)) {
            const PrintJobStatus& status = endedHere->value(it->job.id);
            ended.append({it->job, status.progress == PrintJobStatus::Progress::Completed, status.reason});
            it = jobs_.erase(it);
            continue;
        }
        if (!it->toldOverdue && it->overdue.hasExpired()) {
            it->toldOverdue = true;
            overdue.append({it->job, false, printerHoldUp(it->job.printer)});
        }
        ++it;
    }
    if (jobs_.empty())
        timer_.stop();
    PrintJobFollower* follower = &follower_;
    if (!ended.isEmpty())
        QMetaObject::invokeMethod(
            follower, [follower, ended] { emit follower->jobsEnded(ended); }, Qt::QueuedConnection);
    if (!overdue.isEmpty())
        QMetaObject::invokeMethod(
            follower, [follower, overdue] { emit follower->jobsOverdue(overdue); }, Qt::QueuedConnection);
}

} // namespace etiketpost::labels
