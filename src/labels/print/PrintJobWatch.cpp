/*
 * Follows print jobs on a timer until they end or are forgotten, and reports to the follower.
 * follow() and cancelWhenFound() add work and start the timer; each look() then finds missing ids,
 * cancels jobs that waited for one, asks for the ended jobs printer by printer and posts the
 * results. Ids are sought first so that the rest of the same look can use them. idsByName_ lasts
 * for one look, while jobs_ and toCancel_ carry over until both are empty and the timer stops.
 */
#include "labels/print/PrintJobWatch.h"

#include "labels/print/OperatorTexts.h"
#include "labels/print/PrintJobNames.h"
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

void PrintJobWatch::startLooking() {
    // Starting a running timer begins its interval anew, so a quick run of new jobs would keep
    // putting off the next look.
    if (!timer_.isActive())
        timer_.start();
}

void PrintJobWatch::follow(const LabelPrintJob& job) {
    jobs_.push_back({job, job.id, QDeadlineTimer(std::chrono::seconds(overdueSeconds_))});
    startLooking();
}

void PrintJobWatch::forget(const LabelPrintJob& job) {
    // The id found later is kept beside the job, not in it, so the stored job still equals the one
    // the caller holds.
    std::erase_if(jobs_, [&job](const Watched& watched) { return watched.job == job; });
}

void PrintJobWatch::cancelWhenFound(const LabelPrintJob& job) {
    const auto watched =
        std::find_if(jobs_.begin(), jobs_.end(), [&job](const Watched& w) { return w.job == job; });
    // Read before forget(), which erases the entry that `watched` points to.
    const int id = watched != jobs_.end() ? watched->id : 0;
    forget(job);
    if (id > 0) {
        cancelPrintJob(job.printer, id);
        return;
    }
    toCancel_.push_back(job);
    startLooking();
}

const std::optional<QHash<QString, int>>& PrintJobWatch::idsOn(const QString& printer) {
    auto found = idsByName_.find(printer);
    // A missing answer is kept too, so a silent print system is asked for ids once a look for each
    // printer, not once a job.
    if (found == idsByName_.end())
        found = idsByName_.emplace(printer, jobIdsByName(printer)).first;
    return found->second;
}

void PrintJobWatch::findIds(QList<EndedPrintJob>& ended) {
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->id > 0) {
            ++it;
            continue;
        }
        // This run's own names come first: a request under way may not be in the print system's
        // list yet, and the lookup there would end the job as never arrived.
        if (const std::optional<printJobNames::Known> known = printJobNames::find(it->job.name)) {
            // A request still under way has no id yet.
            it->id = known->id;
            ++it;
            continue;
        }
        const std::optional<QHash<QString, int>>& ids = idsOn(it->job.printer);
        // No answer proves nothing, so the job stays for the next look; only a list without its
        // name ends it.
        if (!ids || ids->contains(it->job.name)) {
            if (ids)
                it->id = ids->value(it->job.name);
            ++it;
            continue;
        }
        // The station stopped before the print system had the label.
        ended.append({it->job, false, texts::jobNeverReachedPrintSystem});
        it = jobs_.erase(it);
    }
}

void PrintJobWatch::cancelFound() {
    for (auto it = toCancel_.begin(); it != toCancel_.end();) {
        const std::optional<QHash<QString, int>>& ids = idsOn(it->printer);
        if (!ids) { // asked again at the next look, until the print system answers
            ++it;
            continue;
        }
        if (const int id = ids->value(it->name); id > 0)
            cancelPrintJob(it->printer, id);
        it = toCancel_.erase(it);
    }
}

void PrintJobWatch::look() {
    QList<EndedPrintJob> ended;
    QList<EndedPrintJob> overdue;
    idsByName_.clear();
    findIds(ended);
    cancelFound();
    // One request a printer asks for the jobs that ended since the oldest one followed there, so that a
    // long queue costs the print system no more to follow than a short one.
    std::map<QString, int> oldestJob;
    for (const Watched& watched : jobs_) {
        if (watched.id == 0)
            continue;
        // Ids 12 and 9 on one printer make 9 the start of the request for both.
        const auto [at, added] = oldestJob.emplace(watched.job.printer, watched.id);
        if (!added)
            at->second = std::min(at->second, watched.id);
    }
    std::map<QString, std::optional<QHash<int, PrintJobStatus>>> endedOn;
    for (const auto& [printer, firstJobId] : oldestJob)
        endedOn.emplace(printer, endedJobs(printer, firstJobId));
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        const auto endedHere = endedOn.find(it->job.printer);
        // The id is tested first: a printer whose followed jobs all lack an id has no entry in
        // endedOn, and `endedHere` must not be dereferenced then.
        if (it->id > 0 && endedHere->second && endedHere->second->contains(it->id)) {
            const PrintJobStatus& status = endedHere->second->value(it->id);
            ended.append({it->job, status.progress == PrintJobStatus::Progress::Completed, status.reason});
            printJobNames::forget(it->job.name);
            it = jobs_.erase(it);
            continue;
        }
        // An overdue job is told of once and stays followed, so its end is still reported later.
        // The deadline runs from follow(), also while the id is unknown.
        if (!it->toldOverdue && it->overdue.hasExpired()) {
            it->toldOverdue = true;
            overdue.append({it->job, false, printerHoldUp(it->job.printer)});
        }
        ++it;
    }
    if (jobs_.empty() && toCancel_.empty())
        timer_.stop();
    // The posted calls carry this pointer and a copy of the list, nothing of the watch itself, and
    // run in the thread the follower object lives in.
    PrintJobFollower* follower = &follower_;
    if (!ended.isEmpty())
        QMetaObject::invokeMethod(
            follower, [follower, ended] { emit follower->jobsEnded(ended); }, Qt::QueuedConnection);
    if (!overdue.isEmpty())
        QMetaObject::invokeMethod(
            follower, [follower, overdue] { emit follower->jobsOverdue(overdue); }, Qt::QueuedConnection);
}

} // namespace etiketpost::labels
