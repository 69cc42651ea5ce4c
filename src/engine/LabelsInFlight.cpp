#include "engine/LabelsInFlight.h"

#include "engine/OperatorTexts.h"

#include "data/StationError.h"
#include "engine/MaterialNumberAssignment.h"
#include "engine/Operator.h"
#include "labels/layout/LabelError.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <utility>

namespace etiketpost::engine {

namespace {

struct NoticeText {
    const QString& one;
    const QString& several;
};

const NoticeText failedText{texts::labelNotPrinted, texts::labelsNotPrinted};
const NoticeText overdueText{texts::labelOverdue, texts::labelsOverdue};
const NoticeText stampsWaitingText{texts::stampWaiting, texts::stampsWaiting};
const NoticeText stampsTakenText{texts::stampTaken, texts::stampsTaken};

// A box names so many material numbers, and the rest behind its details button.
constexpr int numbersInBox = 10;

// A box naming material numbers in the words for one or for several (`fill` puts them in): the first
// few in its text, every one behind its details button, so that it fits any screen.
void tellNumbers(Operator& op, const NoticeText& text, const QStringList& numbers,
                 const std::function<QString(const QString&, const QString&)>& fill) {
    const QString& wording = numbers.size() == 1 ? text.one : text.several;
    if (numbers.size() <= numbersInBox) {
        op.showMessage(fill(wording, numbers.join(QStringLiteral(", "))));
        return;
    }
    const QString shown = texts::moreNumbers.arg(numbers.mid(0, numbersInBox).join(QStringLiteral(", ")),
                                                 QString::number(numbers.size() - numbersInBox));
    op.showMessage(fill(wording, shown), texts::allNumbers.arg(numbers.size()).arg(numbers.join(u'\n')));
}

} // namespace

LabelsInFlight::LabelsInFlight(MaterialNumberAssignment& numbers, Operator& op,
                               const LabelFollowSettings& settings,
                               const data::OrderDatabaseSettings& database, const data::SilentServers& silent)
    : numbers_(numbers), operator_(op), journal_(settings.journalPath),
      follower_(settings.overdueSeconds, settings.printers), beside_(database, silent),
      readTimeoutMs_(database.readTimeoutSeconds * 1000) {
    connect(&follower_, &labels::PrintJobFollower::jobsEnded, this, &LabelsInFlight::jobsEnded);
    connect(&follower_, &labels::PrintJobFollower::jobsOverdue, this, &LabelsInFlight::jobsOverdue);
    connect(&beside_, &BackgroundStamps::stamped, this, &LabelsInFlight::stampedBeside);
    stampsLate_.setSingleShot(true);
    connect(&stampsLate_, &QTimer::timeout, this, [this] {
        noteStampsLate();
        settle();
    });
}

void LabelsInFlight::scanStarted() {
    ++scansInHand_;
    currentScan_ = ++scansStarted_;
}

void LabelsInFlight::scanEnded() {
    --scansInHand_;
}

void LabelsInFlight::settleLater() {
    QTimer::singleShot(0, this, qOverload<>(&LabelsInFlight::settle));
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
    settle(StampAt::BesideTheOperator);
}

void LabelsInFlight::settleAtScanFinish() {
    settle(StampAt::Once);
}

void LabelsInFlight::settle(StampAt where) {
    if (scansInHand_ > 0)
        return;
    if (settling_) {
        settleAgain_ = true;
        return;
    }
    settling_ = true;
    stampWhatCounts(where);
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
    // What the print system or the stamps reported while the operator read a box.
    if (std::exchange(settleAgain_, false))
        QTimer::singleShot(0, this, qOverload<>(&LabelsInFlight::settle));
}

void LabelsInFlight::stampWhatCounts(StampAt where) {
    QStringList copyIds;
    for (const LabelInFlight& label : labels_)
        if (label.counts() && !stampsUnderWay_.contains(label.copyId))
            copyIds << label.copyId;
    if (copyIds.isEmpty())
        return;
    QElapsedTimer since;
    since.start();
    // While stamps wait beside the operator, the database is away: these join them, so that the window
    // does not wait on it too.
    if (where == StampAt::Once && stampsUnderWay_.isEmpty()) {
        try {
            // All in one statement: stamped together, or none and all tried again.
            numbers_.StampPrepared(copyIds);
            std::erase_if(labels_, [&copyIds](const LabelInFlight& label) {
                return label.counts() && copyIds.contains(label.copyId);
            });
            journalBehind_ = true;
            return;
        } catch (const data::StationError&) {
            // The database is away, or another session holds a copy's row.
        }
    }
    stampBeside(copyIds, since);
}

void LabelsInFlight::stampBeside(const QStringList& copyIds, const QElapsedTimer& since) {
    if (stampsUnderWay_.isEmpty()) {
        const qint64 left = readTimeoutMs_ - since.elapsed();
        if (left <= 0)
            noteStampsLate();
        else
            stampsLate_.start(int(left));
    }
    stampsUnderWay_ << copyIds;
    beside_.stamp(copyIds);
}

void LabelsInFlight::stampedBeside(const QStringList& copyIds) {
    const QStringList numbers = materialNumbersOf(copyIds);
    // Only a copy's label that is out leaves the journal: a copy given a new label meanwhile stays.
    std::erase_if(labels_, [&copyIds](const LabelInFlight& label) {
        return label.counts() && copyIds.contains(label.copyId);
    });
    for (const QString& id : copyIds)
        stampsUnderWay_.removeAll(id);
    journalBehind_ = true;
    if (toldLate_)
        takenSinceTold_ << numbers;
    if (stampsUnderWay_.isEmpty()) {
        stampsLate_.stop();
        lateUntold_.clear();
        if (std::exchange(toldLate_, false))
            takenUntold_ << std::exchange(takenSinceTold_, {});
    }
    settle();
}

void LabelsInFlight::noteStampsLate() {
    if (!toldLate_ && !stampsUnderWay_.isEmpty())
        lateUntold_ = materialNumbersOf(stampsUnderWay_);
}

QStringList LabelsInFlight::materialNumbersOf(const QStringList& copyIds) const {
    QStringList numbers;
    for (const LabelInFlight& label : labels_)
        if (copyIds.contains(label.copyId))
            numbers << label.materialNumber;
    return numbers;
}

void LabelsInFlight::tellOperator() {
    // One box per scan, printer and reason, naming the material numbers it concerns.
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
            tellNumbers(operator_, text, numbers,
                        [&first, &reason](const QString& wording, const QString& shown) {
                            return wording.arg(shown, first.printer, reason);
                        });
        }
    };
    tell(failed_, failedText);
    tell(overdue_, overdueText);
    const auto numbersOnly = [](const QString& wording, const QString& shown) { return wording.arg(shown); };
    if (!lateUntold_.isEmpty()) {
        toldLate_ = true;
        tellNumbers(operator_, stampsWaitingText, std::exchange(lateUntold_, {}), numbersOnly);
    }
    if (!takenUntold_.isEmpty())
        tellNumbers(operator_, stampsTakenText, std::exchange(takenUntold_, {}), numbersOnly);
}

} // namespace etiketpost::engine
