#pragma once

#include "labels/print/PrintJobFollower.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <vector>

namespace etiketpost::labels {

// The follower's worker, on the follower's thread: asks the print system about each job a few times a
// second until it ends.
class PrintJobWatch : public QObject {
    Q_OBJECT
public:
    PrintJobWatch(PrintJobFollower& follower, int overdueSeconds);

    void follow(const LabelPrintJob& job);
    void forget(const LabelPrintJob& job);

private:
    struct Watched {
        LabelPrintJob job;
        QDeadlineTimer overdue;
        bool toldOverdue = false;
    };
    void look();

    PrintJobFollower& follower_;
    int overdueSeconds_;
    QTimer timer_; // a child, so that it moves to the follower's thread with the watch
    std::vector<Watched> jobs_;
};

} // namespace etiketpost::labels
