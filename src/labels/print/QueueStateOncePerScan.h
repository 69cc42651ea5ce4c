#pragma once

#include <QString>
#include <map>
#include <optional>

namespace etiketpost::labels {

// A scan's answers from the print system about its queues: each queue is asked once, before the scan's
// first label on it, and its answer, a refusal or not, holds for the scan's later labels there. A scan of
// several copies then waits on the print server once for the queue, not once a label. The scan owns it.
class QueueStateOncePerScan {
public:
    // What the queue's state said during the scan: nothing when not asked yet, an empty text when it took
    // labels, else the refusal's text.
    std::optional<QString> answerFor(const QString& printer) const;
    // Keeps the answer for the rest of the scan.
    void keep(const QString& printer, const QString& refusal);

private:
    std::map<QString, QString> answers_;
};

} // namespace etiketpost::labels
