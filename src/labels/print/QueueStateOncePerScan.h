#pragma once

#include <QString>
#include <map>
#include <optional>

namespace etiketpost::labels {

// While one lives, the print system is asked for a queue's state once, before the first label of the
// scan on it; its answer, a refusal or not, holds for the scan's later labels there. A scan of several
// copies then waits on the print server once for the queue, not once a label. Labels print from the
// user-interface thread only; scans do not overlap, and an inner one leaves the outer one's answers.
class QueueStateOncePerScan {
public:
    QueueStateOncePerScan();
    ~QueueStateOncePerScan();
    QueueStateOncePerScan(const QueueStateOncePerScan&) = delete;
    QueueStateOncePerScan& operator=(const QueueStateOncePerScan&) = delete;

    // What the queue's state said during the scan: nothing when not asked yet (or no scan lasts), an
    // empty text when it took labels, else the refusal's text.
    static std::optional<QString> answerFor(const QString& printer);
    // Keeps the answer for the rest of the scan, if one lasts.
    static void keep(const QString& printer, const QString& refusal);

private:
    bool outermost_;
};

} // namespace etiketpost::labels
