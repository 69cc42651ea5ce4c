#pragma once

#include "data/Turn.h"
#include "engine/LabelFollowSettings.h"
#include "engine/LabelInFlight.h"
#include "engine/LabelJournal.h"
#include "labels/print/PrintJobFollower.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

namespace etiketpost::engine {

class MaterialNumberAssignment;
class Operator;

// The copies whose labels are on their way: each is kept in the station's journal from before its
// document is sent, its job is followed in the print system, and the copy is stamped as prepared once
// the label is out and its tag, if it has one, is written. A job that fails is told to the operator,
// and its copy stays unstamped for a rescan to finish; a job that waits too long is told with its
// printer's reason and followed on.
class LabelsInFlight : public QObject {
public:
    LabelsInFlight(MaterialNumberAssignment& numbers, Operator& op, const LabelFollowSettings& settings);

    // At start: takes up the labels the journal holds from before and follows their jobs again. A tag
    // that was being written when the station stopped counts as given up.
    void resume();

    // The copy's label became this job; kept in the journal before its document goes. Raises a
    // LabelError, which cancels the job, when the journal cannot be written.
    void sent(const QString& copyId, const QString& code, const QString& materialNumber,
              const labels::LabelPrintJob& job, bool withTag);
    // The label did not reach the print system after all.
    void notSent(const QString& copyId);
    void tagWritten(const QString& copyId);
    void tagGivenUp(const QString& copyId);

    // A scan's turn on a goods-flow label, with the copies the scan had in hand: kept while a label of
    // theirs waits in a queue or for its stamp, and let go once each is stamped, told as not printed, or
    // left to a rescan (its tag given up). Another station scanning the label meanwhile waits, and then
    // finds them counted instead of printing them again.
    void keepTurn(std::unique_ptr<data::Turn> turn, const QStringList& copyIds);

    // The copy's label as the station follows it, if it does.
    std::optional<LabelInFlight> find(const QString& copyId) const;
    // Whether a copy still waits: for its label to come out, its tag, or its stamp (a database that is away
    // meanwhile).
    bool anyWaiting() const;
    // Cancels the copy's waiting job and forgets it.
    void cancel(const QString& copyId);

    // While a scan has copies in hand, what the print system reports waits for its end, so that the
    // engine never meets a stamp or a box in the middle of a copy.
    void scanStarted();
    void scanEnded();

    // Stamps the copies whose labels count, keeps the journal, tells the operator of failed and overdue
    // jobs, and only then lets go of the turns whose copies are done. Runs by itself when the print
    // system reports, unless a scan has copies in hand.
    void settle();
    // The same, once the window's thread is free again: for a scan that ended without its finish.
    void settleLater();

private:
    std::vector<LabelInFlight>::iterator entryOf(const QString& copyId);
    void keep(LabelJournal::Sync sync);
    void jobsEnded(const QList<labels::EndedPrintJob>& ended);
    void jobsOverdue(const QList<labels::EndedPrintJob>& waiting);
    void stampWhatCounts();
    void tellOperator();
    void letGoOfTurns();

    // A label to tell the operator about.
    struct Notice {
        QString printer;
        QString reason;
        QString materialNumber;
        int scan;
    };

    MaterialNumberAssignment& numbers_;
    Operator& operator_;
    LabelJournal journal_;
    labels::PrintJobFollower follower_;
    std::vector<LabelInFlight> labels_;
    QList<Notice> failed_;  // not yet told
    QList<Notice> overdue_; // not yet told
    // A turn kept for the copies a scan had in hand.
    struct KeptTurn {
        QStringList copyIds;
        std::unique_ptr<data::Turn> turn;
    };
    std::vector<KeptTurn> turns_;
    QTimer retry_; // stamps that the database refused are tried again
    int scansInHand_ = 0;
    int scansStarted_ = 0;       // in this run
    int currentScan_ = 0;        // the scan whose labels are sent now
    bool journalBehind_ = false; // labels changed since the journal was written
    bool settling_ = false;
};

} // namespace etiketpost::engine
