/*
 * Asks CUPS how a printer's queue stands and throws a LabelError when one more label would only
 * wait there. The answer is gathered into a QueueState, which the refusal rules read and from
 * which the operator's message takes its reason.
 */
#include "PrinterQueueState.h"

#include "LabelError.h"

#include <QStringList>
#include <memory>

namespace {

// More labels than these waiting on a printer that does not print is a pile, not a queue.
constexpr int fewLabels = 3;

struct IppDeleter {
    void operator()(ipp_t* response) const { ippDelete(response); }
};
using IppResponse = std::unique_ptr<ipp_t, IppDeleter>;

// The defaults, idle with nothing waiting, let the label through, so a queue that cannot be asked
// never causes a refusal here.
struct QueueState {
    ipp_pstate_t state = IPP_PSTATE_IDLE;
    int waitingJobs = 0;
    QString message;
    QStringList problems; // printer-state-reasons other than "none"
};

QueueState queueState(const cups_dest_t* dest) {
    static const char* const attributes[] = {"printer-state", "printer-state-message",
                                             "printer-state-reasons", "queued-job-count"};
    QueueState queue;
    // Without this address there is nothing to send the request to, and the defaults stand.
    const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (!uri)
        return queue;
    // cupsDoRequest frees the request, so only the response is held by an owner.
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(attributes)), nullptr, attributes);
    // A print system that does not answer refuses the job itself, with its own reason.
    const IppResponse response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response)
        return queue;
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        queue.state = static_cast<ipp_pstate_t>(ippGetInteger(state, 0));
    if (ipp_attribute_t* count = ippFindAttribute(response.get(), "queued-job-count", IPP_TAG_INTEGER))
        queue.waitingJobs = ippGetInteger(count, 0);
    if (ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
        queue.message = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();
    // Leaving out "none" makes an empty list mean that no problem is reported; every other keyword
    // counts as one, warnings included.
    if (ipp_attribute_t* reasons = ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(reasons); ++i)
            if (const QString reason = QString::fromUtf8(ippGetString(reasons, i, nullptr));
                reason != QLatin1String("none"))
                queue.problems.append(reason);
    // withReason ends the sentence itself, so "Out of labels." must lose its stop here to avoid
    // two. A message of stops alone becomes empty, and reasonOf then falls back to the keywords.
    while (queue.message.endsWith(u'.'))
        queue.message.chop(1);
    return queue;
}

// CUPS's own words for the printer's state: its message, else its reasons.
QString reasonOf(const QueueState& queue) {
    return queue.message.isEmpty() ? queue.problems.join(QStringLiteral(", ")) : queue.message;
}

QString withReason(const QString& text, const QString& reason) {
    return reason.isEmpty() ? text + u'.' : QStringLiteral("%1: %2.").arg(text, reason);
}

} // namespace

void refuseWhenLabelsPileUp(const QString& printerName, const cups_dest_t* dest) {
    const QueueState queue = queueState(dest);
    // A stopped printer refuses even the first label, whatever the number waiting.
    if (queue.state == IPP_PSTATE_STOPPED)
        throw labelNotPrinted(
            withReason(QStringLiteral("Printeren %1 er stoppet").arg(printerName), reasonOf(queue)));
    // An idle printer with jobs waiting is not taking them, and a busy one with a problem may be
    // stuck. With 4 waiting, an idle printer refuses, while one processing without problems goes
    // on; with 3 waiting, both accept.
    const bool notPrinting = queue.state == IPP_PSTATE_IDLE || !queue.problems.isEmpty();
    if (queue.waitingJobs > fewLabels && notPrinting)
        throw labelNotPrinted(
            withReason(QStringLiteral("Printeren %1 har %2 etiketter, som ikke bliver udskrevet")
                           .arg(printerName)
                           .arg(queue.waitingJobs),
                       reasonOf(queue)));
}
