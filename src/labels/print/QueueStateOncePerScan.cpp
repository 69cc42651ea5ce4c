#include "labels/print/QueueStateOncePerScan.h"

namespace etiketpost::labels {

namespace {

std::optional<std::map<QString, QString>>& answers() {
    static std::optional<std::map<QString, QString>> byPrinter;
    return byPrinter;
}

} // namespace

QueueStateOncePerScan::QueueStateOncePerScan() : outermost_(!answers()) {
    if (outermost_)
        answers().emplace();
}

QueueStateOncePerScan::~QueueStateOncePerScan() {
    if (outermost_)
        answers().reset();
}

std::optional<QString> QueueStateOncePerScan::answerFor(const QString& printer) {
    if (!answers())
        return std::nullopt;
    const auto found = answers()->find(printer);
    if (found == answers()->end())
        return std::nullopt;
    return found->second;
}

void QueueStateOncePerScan::keep(const QString& printer, const QString& refusal) {
    if (answers())
        answers()->insert_or_assign(printer, refusal);
}

} // namespace etiketpost::labels
