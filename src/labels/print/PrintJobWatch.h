#pragma once

#include "labels/print/PrintJobFollower.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <map>
#include <optional>
#include <vector>

namespace etiketpost::labels {

// The follower's worker, on the follower's thread: asks the print system about each job a few times a
// second until it ends. A job known only by its name gets its id from this run's requests, or from the
// print system when an earlier run sent it; one the print system never got ends as not printed.
class PrintJobWatch : public QObject {
    Q_OBJECT
public:
    PrintJobWatch(PrintJobFollower& follower, int overdueSeconds);

    void follow(const LabelPrintJob& job);
    void forget(const LabelPrintJob& job);
    // Forgets the job and cancels it as soon as the print system tells its id.
    void cancelWhenFound(const LabelPrintJob& job);

private:
    struct Watched {
        LabelPrintJob job; // as the station knows it
        int id = 0;        // the print system's, once known
        QDeadlineTimer overdue;
        bool toldOverdue = false;
    };
    void look();
    void findIds(QList<EndedPrintJob>& ended);
    void cancelFound();
    // The print system's ids of the printer's jobs by name, asked once a look.
    const std::optional<QHash<QString, int>>& idsOn(const QString& printer);
    void startLooking();

    PrintJobFollower& follower_;
    int overdueSeconds_;
    QTimer timer_; // a child, so that it moves to the follower's thread with the watch
    std::vector<Watched> jobs_;
    std::vector<LabelPrintJob> toCancel_;                             // cancelled before their id was known
    std::map<QString, std::optional<QHash<QString, int>>> idsByName_; // this look's answers
};

} // namespace etiketpost::labels
