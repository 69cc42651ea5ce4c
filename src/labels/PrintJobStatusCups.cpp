/*
 * Asks CUPS over IPP how a job or a queue stands, and asks it to cancel jobs. Both questions go
 * through one request helper; the answers are then picked apart into keywords and text and put
 * into the operator's words. A LabelError raised on the way never leaves the three public
 * functions: each turns it into a result its caller can go on with.
 */
#include "labels/PrintJobStatus.h"

#include "labels/IppResponse.h"
#include "labels/LabelError.h"
#include "labels/PrintServer.h"
#include "labels/PrintSystemReasons.h"

#include <QStringList>
#include <cups/cups.h>

namespace etiketpost::labels {

// The print system is asked by the resource of the job or the queue; the host of the address is its own.

namespace {

// A printer name may carry a CUPS instance after a slash, but jobs and state belong to the queue:
// "Godex/small" gives "Godex".
QByteArray queueOf(const QString& printer) {
    return printer.section(QLatin1Char('/'), 0, 0).toUtf8();
}

// cupsDoRequest frees the request, so only the response needs an owner. The result can still be
// null when checkPrintServerAnswered returns without throwing, and callers must allow for that.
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

// An absent attribute gives an empty list.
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

} // namespace

PrintJobStatus askPrintJobStatus(const LabelPrintJob& job) try {
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job.id);
    const IppResponse response = ask(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", uri,
                                     {"job-state", "job-state-reasons", "job-printer-state-message"});
    // Tested before the state, because an answer about an unknown job has no job-state and would
    // otherwise pass for Unknown, to be asked again without end. No other CUPS call may come
    // between, as it would replace the last status.
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return {PrintJobStatus::Progress::Failed, QStringLiteral("printsystemet kender ikke længere udskriften")};
    ipp_attribute_t* state = response ? ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM) : nullptr;
    // The default status is Unknown, which keeps the job open for another look.
    if (!state)
        return {};
    switch (static_cast<ipp_jstate_t>(ippGetInteger(state, 0))) {
    case IPP_JSTATE_COMPLETED:
        return {PrintJobStatus::Progress::Completed, {}};
    case IPP_JSTATE_CANCELED:
        return {PrintJobStatus::Progress::Failed,
                reasonInOperatorWords(keywords(response.get(), "job-state-reasons"),
                                      text(response.get(), "job-printer-state-message"),
                                      QStringLiteral("udskriften blev annulleret"))};
    case IPP_JSTATE_ABORTED:
        return {PrintJobStatus::Progress::Failed,
                reasonInOperatorWords(keywords(response.get(), "job-state-reasons"),
                                      text(response.get(), "job-printer-state-message"),
                                      QStringLiteral("printsystemet afbrød udskriften"))};
    // A stopped job lands here as well, since it can resume; only completed, cancelled and aborted
    // are final.
    default:
        return {PrintJobStatus::Progress::Waiting, {}};
    }
} catch (const LabelError&) {
    return {}; // the print server does not answer: asked again later
}

QString printerHoldUp(const QString& printer) try {
    const IppResponse response =
        ask(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", "ipp://localhost/printers/" + queueOf(printer),
            {"printer-state-reasons", "printer-state-message"});
    // With a null response ippFindAttribute finds nothing, so keywords and message are both empty
    // and only the last argument carries words.
    return reasonInOperatorWords(keywords(response.get(), "printer-state-reasons"),
                                 text(response.get(), "printer-state-message"),
                                 QStringLiteral("printeren har ikke taget etiketten endnu"));
} catch (const LabelError&) {
    return QStringLiteral("printsystemet svarer ikke");
}

void cancelPrintJob(const LabelPrintJob& job) try {
    // The final 0 cancels the job without purging it from the server.
    cupsCancelJob2(printServer(), queueOf(job.printer).constData(), job.id, 0);
} catch (const LabelError&) {
    // A print server that does not answer cancels nothing; the job is followed no further.
}

} // namespace etiketpost::labels
