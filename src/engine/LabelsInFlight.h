#pragma once

#include "data/Turn.h"
#include "engine/LabelFollowSettings.h"
#include "engine/LabelInFlight.h"
#include "engine/LabelJournal.h"
#include "labels/print/PrintJobFollower.h"

#include <QObject>
#include <QTimer>
#include <map>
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

    // The station's turn on a goods-flow label is kept while labels printed under its code wait in a
    // queue, so that another station scanning the label meanwhile waits, and then finds them counted
    // instead of printing them again.
    void keepTurn(const QString& code, std::unique_ptr<data::Turn> turn);

    // The copy's label as the station follows it, if it does.
    std::optional<LabelInFlight> find(const QString& copyId) const;
    // Whether a copy still waits: for its label to come out, its tag, or its stamp (a database that is away
    // meanwhile).
    bool anyWaiting() const;
    // Cancels the copy's waiting job and forgets it.
    void cancel(const QString& copyId);

    // While a copy is in hand, what the print system reports waits until it is done.
    class CopyInHand {
    public:
        explicit CopyInHand(LabelsInFlight& labels) : labels_(labels) { ++labels_.copiesInHand_; }
        ~CopyInHand();
        CopyInHand(const CopyInHand&) = delete;
        CopyInHand& operator=(const CopyInHand&) = delete;

    private:
        LabelsInFlight& labels_;
    };

    // Stamps the copies whose labels count, tells the operator of failed and overdue jobs, and keeps
    // the journal. Runs by itself when the print system reports, unless a copy is in hand.
    void settle();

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
    };

    MaterialNumberAssignment& numbers_;
    Operator& operator_;
    LabelJournal journal_;
    labels::PrintJobFollower follower_;
    std::vector<LabelInFlight> labels_;
    QList<Notice> failed_;                                             // not yet told
    QList<Notice> overdue_;                                            // not yet told
    std::multimap<QString, std::unique_ptr<data::Turn>> turns_; // by goods-flow code
    QTimer retry_; // stamps that the database refused are tried again
    int copiesInHand_ = 0;
    bool journalBehind_ = false; // labels changed since the journal was written
    bool settling_ = false;
};

} // namespace etiketpost::engine
