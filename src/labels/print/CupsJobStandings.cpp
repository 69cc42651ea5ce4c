#include "labels/print/CupsQueue.h"

#include "labels/layout/LabelError.h"
#include "labels/print/CupsConnection.h"
#include "labels/print/IppResponse.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/PrintSystemReasons.h"

#include <QSet>
#include <QStringList>
#include <cups/cups.h>
#include <functional>

namespace etiketpost::labels {

// A label's job is known by the name the station gave it, which no other job has: the print system's
// id is handed out again by a server restarted with an empty spool. Its jobs are asked for on every
// queue of the server, so that a job moved to another queue (lpmove) is followed there.

namespace {

QByteArray queueOf(const QString& printer) {
    return printer.section(QLatin1Char('/'), 0, 0).toUtf8();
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

// A job of the server's lists, as one group of attributes of its answer gives it.
struct ListedJob {
    int id = 0;
    QString name;
    QByteArray queue; // the queue it is on now
    std::optional<ipp_jstate_t> state;
    QStringList reasons;
    QString message;
};

// Every job the server lists (`which`: "all" or "not-completed"), handed one by one to `each`; false
// when the print system did not answer.
bool listJobs(CupsConnection& server, const char* which, const std::function<void(const ListedJob&)>& each) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    static const char* const attributes[] = {"job-id",          "job-name",
                                             "job-state",       "job-state-reasons",
                                             "job-printer-uri", "job-printer-state-message"};
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 6, nullptr,
                  attributes);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, which);
    IppResponse response(cupsDoRequest(server.get(), request, "/"));
    if (!response)
        server.checkAnswered();
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return false;
    // The answer holds one group of attributes a job, in no fixed order.
    ListedJob job;
    const auto close = [&job, &each] {
        if (job.id > 0)
            each(job);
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
        if (named == "job-id") {
            job.id = ippGetInteger(attribute, 0);
        } else if (named == "job-name") {
            job.name = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        } else if (named == "job-printer-uri") {
            job.queue = QByteArray(ippGetString(attribute, 0, nullptr)).split('/').last();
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
    return true;
}

LabelJobStanding standingOf(const ListedJob& job) {
    switch (job.state.value_or(IPP_JSTATE_PENDING)) {
    case IPP_JSTATE_COMPLETED:
        return {LabelJobStanding::Stage::Printed, {}, {}};
    case IPP_JSTATE_CANCELED:
        return {LabelJobStanding::Stage::NotPrinted,
                reasonInOperatorWords(job.reasons, job.message, texts::jobCancelled),
                {}};
    case IPP_JSTATE_ABORTED:
        return {LabelJobStanding::Stage::NotPrinted,
                reasonInOperatorWords(job.reasons, job.message, texts::jobAborted),
                {}};
    default:
        return {LabelJobStanding::Stage::Waiting, {}, {}};
    }
}

} // namespace

std::optional<QHash<QString, LabelJobStanding>> CupsQueue::standings(const QList<LabelPrintJob>& jobs) try {
    QSet<QString> wanted;
    for (const LabelPrintJob& job : jobs)
        wanted.insert(job.name);
    QHash<QString, LabelJobStanding> found;
    const bool answered = listJobs(server_, "all", [&](const ListedJob& listed) {
        if (!wanted.contains(listed.name))
            return;
        LabelJobStanding standing = standingOf(listed);
        const QString queue = QString::fromUtf8(listed.queue);
        standing.printer = queue == QString::fromUtf8(queueOf(name_)) ? name_ : queue;
        found.insert(listed.name, standing);
    });
    if (!answered)
        return std::nullopt;
    // Gone from the lists: purged, a server restarted with an empty spool, or one that keeps no history.
    for (const QString& name : std::as_const(wanted))
        if (!found.contains(name))
            found.insert(name, {LabelJobStanding::Stage::Unknown, texts::jobNotKnownToHavePrinted, name_});
    return found;
} catch (const LabelError&) {
    return std::nullopt;
}

QString CupsQueue::holdUp() try {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/printers/" + queueOf(name_);
    static const char* const attributes[] = {"printer-state-reasons", "printer-state-message"};
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  attributes);
    IppResponse response(cupsDoRequest(server_.get(), request, "/"));
    if (!response)
        server_.checkAnswered();
    return reasonInOperatorWords(keywords(response.get(), "printer-state-reasons"),
                                 text(response.get(), "printer-state-message"), texts::labelNotTakenYet);
} catch (const LabelError&) {
    return texts::printSystemNotAnswering;
}

bool CupsQueue::cancel(const LabelPrintJob& job) try {
    // Found by its name, wherever it waits now: its id alone may be another job's.
    int id = 0;
    if (!listJobs(server_, "not-completed", [&](const ListedJob& listed) {
            if (listed.name == job.name)
                id = listed.id;
        }))
        return false;
    if (id > 0)
        cupsCancelJob2(server_.get(), nullptr, id, 0);
    return true;
} catch (const LabelError&) {
    return false;
}

} // namespace etiketpost::labels
