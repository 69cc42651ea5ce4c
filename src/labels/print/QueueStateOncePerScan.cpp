#include "labels/print/QueueStateOncePerScan.h"

namespace etiketpost::labels {

std::optional<QString> QueueStateOncePerScan::answerFor(const QString& printer) const {
    const auto found = answers_.find(printer);
    if (found == answers_.end())
        return std::nullopt;
    return found->second;
}

void QueueStateOncePerScan::keep(const QString& printer, const QString& refusal) {
    answers_.insert_or_assign(printer, refusal);
}

} // namespace etiketpost::labels
