#include "labels/print/PrinterQueueState.h"

#include "labels/layout/LabelError.h"
#include "labels/print/CupsConnection.h"
#include "labels/print/IppResponse.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/QueueStateOncePerScan.h"

#include <QStringList>
#include <ctime>
#include <functional>
#include <initializer_list>

namespace etiketpost::labels {

namespace {

// More labels than these waiting on a printer that does not print them is a pile, not a queue.
constexpr int fewLabels = 3;
// A label printer takes a label in well under this; a first label that has waited longer gets nowhere.
constexpr int stalledSeconds = 10;

// A request about the queue for the given attributes only; null when the print system does not answer,
// in which case it refuses the job itself, with its own reason.
IppResponse ask(CupsConnection& server, ipp_op_t operation, const cups_dest_t* dest,
                std::initializer_list<const char*> attributes, const std::function<void(ipp_t*)>& more = {}) {
    const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (!uri)
        return nullptr;
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(attributes.size()), nullptr, attributes.begin());
    if (more)
        more(request);
    IppResponse response(cupsDoRequest(server.get(), request, "/"));
    if (!response)
        server.checkAnswered();
    return response;
}

} // namespace

QueueState queueState(CupsConnection& server, const cups_dest_t* dest) {
    QueueState queue;
    const IppResponse response = ask(server, IPP_OP_GET_PRINTER_ATTRIBUTES, dest,
                                     {"printer-state", "printer-is-accepting-jobs", "printer-state-message",
                                      "printer-state-reasons", "queued-job-count"});
    if (!response)
        return queue;
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        queue.state = static_cast<ipp_pstate_t>(ippGetInteger(state, 0));
    if (ipp_attribute_t* accepting =
            ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        queue.acceptingJobs = ippGetBoolean(accepting, 0);
    if (ipp_attribute_t* count = ippFindAttribute(response.get(), "queued-job-count", IPP_TAG_INTEGER))
        queue.waitingJobs = ippGetInteger(count, 0);
    if (ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
        queue.message = withoutFullStop(QString::fromUtf8(ippGetString(message, 0, nullptr)));
    if (ipp_attribute_t* reasons = ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(reasons); ++i)
            if (const QString reason = QString::fromUtf8(ippGetString(reasons, i, nullptr));
                reason != QLatin1String("none"))
                queue.problems.append(reason);
    return queue;
}

QString lastCupsReason() {
    return withoutFullStop(QString::fromUtf8(cupsLastErrorString()));
}

QString reasonOf(const QueueState& queue) {
    return queue.message.isEmpty() ? queue.problems.join(QStringLiteral(", ")) : queue.message;
}

namespace {

// Whether the first label waiting on the queue gets nowhere: held, or waiting or printing for longer than
// a label takes.
bool firstLabelStalled(CupsConnection& server, const cups_dest_t* dest) {
    const IppResponse response = ask(
        server, IPP_OP_GET_JOBS, dest, {"job-state", "time-at-creation", "time-at-processing"},
        [](ipp_t* request) {
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
            ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
        });
    if (!response)
        return false;
    ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    if (!state)
        return false;
    const auto jobState = static_cast<ipp_jstate_t>(ippGetInteger(state, 0));
    if (jobState == IPP_JSTATE_HELD)
        return true;
    const char* since = jobState == IPP_JSTATE_PROCESSING ? "time-at-processing" : "time-at-creation";
    ipp_attribute_t* started = ippFindAttribute(response.get(), since, IPP_TAG_INTEGER);
    return started && std::time(nullptr) - ippGetInteger(started, 0) > stalledSeconds;
}

QString withReason(const QString& text, const QString& reason) {
    return reason.isEmpty() ? text + u'.' : QStringLiteral("%1: %2.").arg(text, reason);
}

} // namespace

namespace {

void refuseWhenQueueSaysSo(CupsConnection& server, const QString& printerName, const cups_dest_t* dest) {
    const QueueState queue = queueState(server, dest);
    if (queue.state == IPP_PSTATE_STOPPED)
        throw labelNotPrinted(withReason(texts::printerStopped.arg(printerName), reasonOf(queue)));
    if (queue.waitingJobs > fewLabels && firstLabelStalled(server, dest))
        throw labelNotPrinted(withReason(
            texts::labelsPiledUp.arg(printerName, QString::number(queue.waitingJobs)), reasonOf(queue)));
}

} // namespace

void refuseWhenLabelsPileUp(CupsConnection& server, const QString& printerName, const cups_dest_t* dest,
                            QueueStateOncePerScan* scan) {
    if (!scan) {
        refuseWhenQueueSaysSo(server, printerName, dest);
        return;
    }
    if (const std::optional<QString> answered = scan->answerFor(printerName)) {
        if (!answered->isEmpty())
            throw LabelError(*answered);
        return;
    }
    try {
        refuseWhenQueueSaysSo(server, printerName, dest);
    } catch (const LabelError& refusal) {
        scan->keep(printerName, refusal.text());
        throw;
    }
    scan->keep(printerName, QString());
}

} // namespace etiketpost::labels
