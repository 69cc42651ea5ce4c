#include "labels/print/PrintJobWatch.h"

#include "labels/print/StandardPrinterKinds.h"

#include <algorithm>
#include <map>

namespace etiketpost::labels {

namespace {

// A label printer takes a label in a second or so; a few looks a second catch the end soon after.
constexpr int lookIntervalMs = 100;

} // namespace

PrintJobWatch::PrintJobWatch(PrintJobFollower& follower, int overdueSeconds,
                             const PrinterKindSettings& printers)
    : follower_(follower), overdueSeconds_(overdueSeconds), settings_(printers), timer_(this) {
    timer_.setInterval(lookIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &PrintJobWatch::look);
}

Printers& PrintJobWatch::printers() {
    if (!printers_)
        printers_.emplace(standardPrinterKinds(), printerKindsInUse(), settings_);
    return *printers_;
}

void PrintJobWatch::startLooking() {
    // Starting a running timer begins its interval anew, so a quick run of new jobs would keep
    // putting off the next look.
    if (!timer_.isActive())
        timer_.start();
}

void PrintJobWatch::follow(const LabelPrintJob& job) {
    // A request still under way, or one an earlier run sent, ends within the print server's time-out.
    jobs_.push_back({job, QDeadlineTimer(std::chrono::seconds(overdueSeconds_)),
                     QDeadlineTimer(std::chrono::seconds(settings_.timeoutSeconds + 1))});
    startLooking();
}

void PrintJobWatch::forget(const LabelPrintJob& job) {
    // The id found later is kept beside the job, not in it, so the stored job still equals the one
    // the caller holds.
    std::erase_if(jobs_, [&job](const Watched& watched) { return watched.job == job; });
}

void PrintJobWatch::cancel(const LabelPrintJob& job) {
    forget(job);
    LabelPrinter* printer = printers().find(job.printer);
    if (printer && !printer->cancel(job)) {
        toCancel_.push_back(job);
        startLooking();
    }
}

void PrintJobWatch::cancelWaiting() {
    std::erase_if(toCancel_, [this](const LabelPrintJob& job) {
        LabelPrinter* printer = printers().find(job.printer);
        return !printer || printer->cancel(job);
    });
}

void PrintJobWatch::look() {
    QList<EndedPrintJob> ended;
    QList<EndedPrintJob> overdue;
    cancelWaiting();
    // One question a printer, for all of its jobs.
    std::map<QString, QList<LabelPrintJob>> onPrinter;
    for (const Watched& watched : jobs_)
        onPrinter[watched.job.printer].append(watched.job);
    std::map<QString, QHash<QString, LabelJobStanding>> standings;
    for (const auto& [name, jobs] : onPrinter)
        if (LabelPrinter* printer = printers().find(name))
            if (std::optional<QHash<QString, LabelJobStanding>> answer = printer->standings(jobs))
                standings.emplace(name, std::move(*answer));
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        // A printer that did not answer, or is gone from the list, leaves its jobs as they were.
        const auto answered = standings.find(it->job.printer);
        if (answered == standings.end() || !answered->second.contains(it->job.name)) {
            ++it;
            continue;
        }
        const LabelJobStanding standing = answered->second.value(it->job.name);
        const bool unknownYet =
            standing.stage == LabelJobStanding::Stage::Unknown && !it->settled.hasExpired();
        if (standing.stage != LabelJobStanding::Stage::Waiting && !unknownYet) {
            ended.append({it->job, standing.stage == LabelJobStanding::Stage::Printed, standing.reason});
            it = jobs_.erase(it);
            continue;
        }
        if (!it->toldOverdue && it->overdue.hasExpired()) {
            it->toldOverdue = true;
            // Told with the reason of the printer it waits at now.
            LabelPrinter* at =
                printers().find(standing.printer.isEmpty() ? it->job.printer : standing.printer);
            overdue.append({it->job, false, at ? at->holdUp() : QString()});
        }
        ++it;
    }
    if (jobs_.empty() && toCancel_.empty())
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
