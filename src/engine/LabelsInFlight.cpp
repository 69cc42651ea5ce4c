#include "engine/LabelsInFlight.h"

#include "engine/OperatorTexts.h"

#include "data/StationError.h"
#include "engine/MaterialNumberAssignment.h"
#include "engine/Operator.h"
#include "labels/layout/LabelError.h"

#include <QStringList>
#include <algorithm>

namespace etiketpost::engine {

namespace {

// A stamp the database refused is tried again this often, as long as the station runs.
constexpr int stampRetryMs = 2000;

struct NoticeText {
    const QString& one;
    const QString& several;
};

const NoticeText failedText{texts::labelNotPrinted, texts::labelsNotPrinted};
const NoticeText overdueText{texts::labelOverdue, texts::labelsOverdue};

// A box names so many material numbers, and the rest behind its details button.
constexpr int numbersInBox = 10;

} // namespace

LabelsInFlight::LabelsInFlight(MaterialNumberAssignment& numbers, Operator& op,
                               const LabelFollowSettings& settings)
    : numbers_(numbers), operator_(op), journal_(settings.journalPath),
      follower_(settings.overdueSeconds, settings.printers) {
    connect(&follower_, &labels::PrintJobFollower::jobsEnded, this, &LabelsInFlight::jobsEnded);
    connect(&follower_, &labels::PrintJobFollower::jobsOverdue, this, &LabelsInFlight::jobsOverdue);
    retry_.setInterval(stampRetryMs);
    connect(&retry_, &QTimer::timeout, this, &LabelsInFlight::settle);
}

void LabelsInFlight::scanStarted() {
    ++scansInHand_;
    currentScan_ = ++scansStarted_;
}

void LabelsInFlight::scanEnded() {
    --scansInHand_;
}

void LabelsInFlight::settleLater() {
    QTimer::singleShot(0, this, &LabelsInFlight::settle);
}

void LabelsInFlight::resume() {
    try {
        labels_ = journal_.read();
    } catch (const data::StationError& error) {
        operator_.showMessage(error.text());
        return;
    }
    for (LabelInFlight& label : labels_) {
        if (label.tag == LabelInFlight::Tag::Pending)
            label.tag = LabelInFlight::Tag::GivenUp;
        if (!label.out)
            follower_.follow(label.job);
    }
    settle();
}

std::vector<LabelInFlight>::iterator LabelsInFlight::entryOf(const QString& copyId) {
    return std::find_if(labels_.begin(), labels_.end(),
                        [&copyId](const LabelInFlight& label) { return label.copyId == copyId; });
}

std::optional<LabelInFlight> LabelsInFlight::find(const QString& copyId) const {
    const auto found = std::find_if(labels_.begin(), labels_.end(),
                                    [&copyId](const LabelInFlight& label) { return label.copyId == copyId; });
    return found == labels_.end() ? std::nullopt : std::optional<LabelInFlight>(*found);
}

bool LabelsInFlight::anyWaiting() const {
    return !labels_.empty();
}

void LabelsInFlight::keep(LabelJournal::Sync sync) {
    journal_.write(labels_, sync);
}

void LabelsInFlight::sent(const QString& copyId, const QString& code, const QString& materialNumber,
                          const labels::LabelPrintJob& job, bool withTag) {
    // A new label of the copy takes the place of the one before.
    if (const auto before = entryOf(copyId); before != labels_.end())
        labels_.erase(before);
    // A print system that gives no job has the label once it has taken it.
    labels_.push_back({copyId, code, materialNumber, job,
                       withTag ? LabelInFlight::Tag::Pending : LabelInFlight::Tag::None, !job.followed(),
                       currentScan_, false});
    try {
        keep(LabelJournal::Sync::ToDisk);
    } catch (const data::StationError& error) {
        labels_.pop_back();
        throw labels::labelNotPrinted(error.text());
    }
    if (job.followed())
        follower_.follow(job);
}

void LabelsInFlight::notSent(const QString& copyId) {
    const auto label = entryOf(copyId);
    if (label == labels_.end())
        return;
    if (label->job.followed())
        follower_.cancel(label->job);
    labels_.erase(label);
    keep(LabelJournal::Sync::Lazily);
}

void LabelsInFlight::tagWritten(const QString& copyId) {
    if (const auto label = entryOf(copyId); label != labels_.end()) {
        label->tag = LabelInFlight::Tag::Written;
        keep(LabelJournal::Sync::Lazily);
    }
}

void LabelsInFlight::tagGivenUp(const QString& copyId) {
    if (const auto label = entryOf(copyId); label != labels_.end()) {
        label->tag = LabelInFlight::Tag::GivenUp;
        keep(LabelJournal::Sync::Lazily);
    }
}

void LabelsInFlight::cancel(const QString& copyId) {
    const auto label = entryOf(copyId);
    if (label == labels_.end())
        return;
    if (!label->out)
        follower_.cancel(label->job);
    labels_.erase(label);
    keep(LabelJournal::Sync::Lazily);
}

void LabelsInFlight::keepTurn(std::unique_ptr<data::Turn> turn, const QStringList& copyIds) {
    if (turn && turn->held())
        turns_.push_back({copyIds, std::move(turn)});
    letGoOfTurns();
}

void LabelsInFlight::letGoOfTurns() {
    std::erase_if(turns_, [this](const KeptTurn& kept) {
        return std::none_of(labels_.begin(), labels_.end(), [&kept](const LabelInFlight& label) {
            return !label.tagMissing() && kept.copyIds.contains(label.copyId);
        });
    });
}

void LabelsInFlight::jobsEnded(const QList<labels::EndedPrintJob>& ended) {
    for (const labels::EndedPrintJob& end : ended) {
        const auto label = std::find_if(labels_.begin(), labels_.end(),
                                        [&end](const LabelInFlight& l) { return l.job == end.job; });
        // A job the station gave up meanwhile.
        if (label == labels_.end())
            continue;
        if (end.completed) {
            label->out = true;
            continue;
        }
        failed_.append({end.job.printer, end.reason, label->materialNumber, label->scan});
        labels_.erase(label);
    }
    journalBehind_ = true;
    settle();
}

void LabelsInFlight::jobsOverdue(const QList<labels::EndedPrintJob>& waiting) {
    for (const labels::EndedPrintJob& job : waiting) {
        const auto label = std::find_if(labels_.begin(), labels_.end(),
                                        [&job](const LabelInFlight& l) { return l.job == job.job; });
        if (label == labels_.end() || label->toldWaiting)
            continue;
        // The first of a scan's labels that waits too long tells of all of them that still wait there, in
        // one box, instead of one box a label as each one's time runs out.
        const int scan = label->scan;
        for (LabelInFlight& other : labels_)
            if (other.scan == scan && other.job.printer == job.job.printer && !other.out &&
                !other.toldWaiting) {
                other.toldWaiting = true;
                overdue_.append({job.job.printer, job.reason, other.materialNumber, scan});
            }
    }
    settle();
}

void LabelsInFlight::settle() {
    if (scansInHand_ > 0 || settling_)
        return;
    settling_ = true;
    try {
        stampWhatCounts();
        retry_.stop();
    } catch (const data::StationError&) {
        // The database is away: the copies stay in the journal and are stamped when it answers again.
        retry_.start();
    }
    try {
        if (journalBehind_)
            keep(LabelJournal::Sync::Lazily);
        journalBehind_ = false;
    } catch (const data::StationError& error) {
        operator_.showMessage(error.text());
    }
    // A turn goes only once its copies are stamped or told as not printed.
    tellOperator();
    letGoOfTurns();
    settling_ = false;
    // What the print system reported while the operator read a box.
    if (!retry_.isActive() && std::any_of(labels_.begin(), labels_.end(),
                                          [](const LabelInFlight& label) { return label.counts(); }))
        QTimer::singleShot(0, this, &LabelsInFlight::settle);
}

void LabelsInFlight::stampWhatCounts() {
    // All in one statement: stamped together, or none and all kept for the next try.
    QStringList copyIds;
    for (const LabelInFlight& label : labels_)
        if (label.counts())
            copyIds << label.copyId;
    if (copyIds.isEmpty())
        return;
    numbers_.StampPrepared(copyIds);
    std::erase_if(labels_, [](const LabelInFlight& label) { return label.counts(); });
    journalBehind_ = true;
}

void LabelsInFlight::tellOperator() {
    // One box per scan, printer and reason, naming the material numbers it concerns: the first few in
    // the box, every one behind its details button.
    const auto tell = [this](QList<Notice>& notices, const NoticeText& text) {
        while (!notices.isEmpty()) {
            const Notice first = notices.takeFirst();
            QStringList numbers{first.materialNumber};
            for (auto it = notices.begin(); it != notices.end();) {
                if (it->scan == first.scan && it->printer == first.printer && it->reason == first.reason) {
                    numbers.append(it->materialNumber);
                    it = notices.erase(it);
                } else {
                    ++it;
                }
            }
            const QString reason = first.reason.isEmpty() ? QString() : QStringLiteral(": ") + first.reason;
            const QString& wording = numbers.size() == 1 ? text.one : text.several;
            if (numbers.size() <= numbersInBox) {
                operator_.showMessage(wording.arg(numbers.join(QStringLiteral(", ")), first.printer, reason));
                continue;
            }
            const QString shown =
                texts::moreNumbers.arg(numbers.mid(0, numbersInBox).join(QStringLiteral(", ")),
                                       QString::number(numbers.size() - numbersInBox));
            operator_.showMessage(wording.arg(shown, first.printer, reason),
                                  texts::allNumbers.arg(numbers.size()).arg(numbers.join(u'\n')));
        }
    };
    tell(failed_, failedText);
    tell(overdue_, overdueText);
}

} // namespace etiketpost::engine
