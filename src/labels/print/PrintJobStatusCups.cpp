/*
 * Asks a CUPS print server over IPP how jobs ended, what holds a printer up and which ids jobs
 * have by name, and passes on cancellations. Each question builds a request, sends it on the
 * calling thread's connection from printServer() and turns the answer into Qt values. When no
 * response comes, checkPrintServerAnswered() may drop the connection and throw LabelError; the
 * public functions catch that, so their callers get an empty optional or a ready text instead.
 */
#include "labels/print/PrintJobStatus.h"

#include "labels/layout/LabelError.h"
#include "labels/print/IppResponse.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/PrintServer.h"
#include "labels/print/PrintSystemReasons.h"

#include <QStringList>
#include <algorithm>
#include <cups/cups.h>

namespace etiketpost::labels {

// The print system is asked by the resource of the job or the queue; the host of the address is its own.

namespace {

// A CUPS destination may carry an instance after a slash, which is no part of the queue's name:
// "labels/small" gives "labels".
QByteArray queueOf(const QString& printer) {
    return printer.section(QLatin1Char('/'), 0, 0).toUtf8();
}

// Checks only whether a response came. An IPP error status is passed on as it is; keywords() and
// text() then give an empty list and an empty string for attributes that are absent.
IppResponse ask(ipp_op_t operation, const char* uriName, const QByteArray& uri,
                std::initializer_list<const char*> attributes) {
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(attributes.size()), nullptr, attributes.begin());
    IppResponse response(cupsDoRequest(printServer(), request, "/"));
    if (!response)
        checkPrintServerAnswered();
    return response;
}

QStringList keywords(ipp_t* response, const char* name) {
    QStringList found;
    if (ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(attribute); ++i)
            found.append(QString::fromUtf8(ippGetString(attribute, i, nullptr)));
    return found;
}

QString text(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_TEXT);
    return attribute ? withoutFullStop(QString::fromUtf8(ippGetString(attribute, 0, nullptr))) : QString();
}

// Jobs asked for in one request, and at most so many requests in one look.
constexpr int endedJobsPage = 100;
// With 100 jobs a page, one call reads at most 2000 ended jobs, so a long history cannot hold the
// calling thread without end.
constexpr int mostEndedJobsPages = 20;

// A job's state, as the station takes it, with why it failed in the operator's words.
PrintJobStatus statusOf(ipp_jstate_t state, const QStringList& reasons, const QString& message) {
    // Cancelled and aborted both count as failed and differ only in the fallback text, used when
    // no reason keyword is known. Pending, held, processing and stopped jobs fall to the default,
    // as none of these states settles whether the label comes out.
    switch (state) {
    case IPP_JSTATE_COMPLETED:
        return {PrintJobStatus::Progress::Completed, {}};
    case IPP_JSTATE_CANCELED:
        return {PrintJobStatus::Progress::Failed,
                reasonInOperatorWords(reasons, message, texts::jobCancelled)};
    case IPP_JSTATE_ABORTED:
        return {PrintJobStatus::Progress::Failed, reasonInOperatorWords(reasons, message, texts::jobAborted)};
    default:
        return {PrintJobStatus::Progress::Waiting, {}};
    }
}

// One page of the jobs that ended on the printer from `firstJobId` on, added to `ended`; the highest id
// the page held, or 0 when it held none; nothing when the print system did not answer.
std::optional<int> addEndedJobsPage(const QString& printer, int firstJobId,
                                    QHash<int, PrintJobStatus>& ended) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    const QByteArray uri = "ipp://localhost/printers/" + queueOf(printer);
    static const char* const attributes[] = {"job-id", "job-state", "job-state-reasons",
                                             "job-printer-state-message"};
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr,
                  attributes);
    // In IPP "completed" takes in cancelled and aborted jobs too, so failures come in the same
    // answer as printed labels.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "completed");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "first-job-id", firstJobId);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", endedJobsPage);
    IppResponse response(cupsDoRequest(printServer(), request, "/"));
    if (!response)
        checkPrintServerAnswered();
    // A refusal is a response as well. The successful IPP statuses end at
    // IPP_STATUS_OK_EVENTS_COMPLETE, so anything above it counts as no answer and not as an empty
    // page.
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;
    // The answer holds one group of attributes a job.
    int highest = 0;
    struct Job {
        int id = 0;
        std::optional<ipp_jstate_t> state;
        QStringList reasons;
        QString message;
    } job;
    // Files the job gathered so far and starts an empty one. It runs at each break between groups,
    // at each job-id and once after the loop for the last job; a second call in a row changes
    // nothing, as an empty job has id 0.
    const auto close = [&ended, &job, &highest] {
        highest = std::max(highest, job.id);
        if (job.id > 0 && job.state)
            ended.insert(job.id, statusOf(*job.state, job.reasons, job.message));
        job = {};
    };
    ipp_t* jobs = response.get();
    for (ipp_attribute_t* attribute = ippFirstAttribute(jobs); attribute;
         attribute = ippNextAttribute(jobs)) {
        const char* name = ippGetName(attribute);
        if (!name || ippGetGroupTag(attribute) != IPP_TAG_JOB) {
            close();
            continue;
        }
        const QByteArray named(name);
        // A new id starts a new job even without a separator before it. Whatever a group held
        // ahead of its id is discarded here, so the reading depends on the id coming first.
        if (named == "job-id") {
            close();
            job.id = ippGetInteger(attribute, 0);
        } else if (named == "job-state") {
            job.state = static_cast<ipp_jstate_t>(ippGetInteger(attribute, 0));
        } else if (named == "job-state-reasons") {
            for (int i = 0; i < ippGetCount(attribute); ++i)
                job.reasons.append(QString::fromUtf8(ippGetString(attribute, i, nullptr)));
        } else if (named == "job-printer-state-message") {
            job.message = withoutFullStop(QString::fromUtf8(ippGetString(attribute, 0, nullptr)));
        }
    }
    close();
    return highest;
}

} // namespace

std::optional<QHash<int, PrintJobStatus>> endedJobs(const QString& printer, int firstJobId) try {
    // A print system keeps the history of many jobs: page through it, so that none is cut off.
    QHash<int, PrintJobStatus> ended;
    // The next page starts just past the highest id of the last one: a full page of jobs 40 to 139
    // makes the next start at 140. A page that adds fewer than 100 jobs ends the loop.
    for (int first = firstJobId, pages = 0; pages < mostEndedJobsPages; ++pages) {
        const qsizetype before = ended.size();
        const std::optional<int> highest = addEndedJobsPage(printer, first, ended);
        // One failed page discards the pages before it, so that a partial result is not taken for
        // the whole.
        if (!highest)
            return std::nullopt;
        if (ended.size() - before < endedJobsPage || *highest == 0)
            break;
        first = *highest + 1;
    }
    return ended;
} catch (const LabelError&) {
    return std::nullopt;
}

QString printerHoldUp(const QString& printer) try {
    const IppResponse response =
        ask(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", "ipp://localhost/printers/" + queueOf(printer),
            {"printer-state-reasons", "printer-state-message"});
    return reasonInOperatorWords(keywords(response.get(), "printer-state-reasons"),
                                 text(response.get(), "printer-state-message"), texts::labelNotTakenYet);
} catch (const LabelError&) {
    return texts::printSystemNotAnswering;
}

std::optional<QHash<QString, int>> jobIdsByName(const QString& printer) try {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    const QByteArray uri = "ipp://localhost/printers/" + queueOf(printer);
    static const char* const attributes[] = {"job-id", "job-name"};
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  attributes);
    // Ended jobs are asked for as well: a job sent by an earlier run may have ended since, and its
    // outcome can be read only once its id is found.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    IppResponse response(cupsDoRequest(printServer(), request, "/"));
    if (!response)
        checkPrintServerAnswered();
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;
    // The answer holds one group of attributes a job, its id first.
    QHash<QString, int> ids;
    // The id of the group being read, 0 outside one. Resetting it at each separator keeps a name
    // without an id from being tied to the job before it. Should two jobs bear one name, the later
    // in the answer wins.
    int id = 0;
    ipp_t* jobs = response.get();
    for (ipp_attribute_t* attribute = ippFirstAttribute(jobs); attribute;
         attribute = ippNextAttribute(jobs)) {
        const char* name = ippGetName(attribute);
        if (!name || ippGetGroupTag(attribute) != IPP_TAG_JOB)
            id = 0;
        else if (QByteArray(name) == "job-id")
            id = ippGetInteger(attribute, 0);
        else if (QByteArray(name) == "job-name" && id > 0)
            ids.insert(QString::fromUtf8(ippGetString(attribute, 0, nullptr)), id);
    }
    return ids;
} catch (const LabelError&) {
    return std::nullopt;
}

void cancelPrintJob(const QString& printer, int id) try {
    // The closing 0 cancels the job without purging its record.
    cupsCancelJob2(printServer(), queueOf(printer).constData(), id, 0);
} catch (const LabelError&) {
    // A print server that does not answer cancels nothing; the job is followed no further.
}

} // namespace etiketpost::labels
