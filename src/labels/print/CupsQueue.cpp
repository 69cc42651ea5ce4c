#include "labels/print/CupsQueue.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/LabelLayout.h"
#include "labels/print/CupsConnection.h"
#include "labels/print/CupsPaperTray.h"
#include "labels/print/CupsRasterDocument.h"
#include "labels/print/IppResponse.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/PrinterQueueState.h"
#include "labels/render/BarcodeReadBack.h"
#include "labels/render/LabelOutput.h"

#include <QImage>
#include <QPageSize>
#include <QUuid>
#include <algorithm>

namespace etiketpost::labels {

// The label goes to the print system as the dots of a label printer whose driver reads raster, else as a
// PDF of its page, with the options Qt's own CUPS printing sends (page size, one-sided, landscape), in
// one Print-Job request: every IPP printer takes Print-Job, and it is one round trip to the print server
// where Create-Job and Send-Document are two. The queue's state is asked before its labels, so that they
// do not pile up unseen (once a scan, see QueueStateOncePerScan).

namespace {

struct DestinationDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct DestinationInfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// The printer's own reasons the station has words for (IPP keywords, with a severity suffix or none).
QStringList problemWords(const QStringList& problems) {
    const auto any = [&problems](std::initializer_list<const char*> kinds) {
        return std::any_of(problems.begin(), problems.end(), [&kinds](const QString& problem) {
            return std::any_of(kinds.begin(), kinds.end(), [&problem](const char* kind) {
                return problem.startsWith(QLatin1String(kind));
            });
        });
    };
    QStringList words;
    if (any({"media-empty", "media-needed"}))
        words << texts::outOfLabels;
    if (any({"cover-open", "door-open"}))
        words << texts::coverOpen;
    return words;
}

} // namespace

struct CupsQueue::Destination {
    std::unique_ptr<cups_dest_t, DestinationDeleter> dest;
    std::unique_ptr<cups_dinfo_t, DestinationInfoDeleter> info;
    CupsLabelFormat format;
};

namespace {

// A name of the job's own: the title as before, for whoever reads the queue, and a number after it that
// no other job has, on this server or after its restart.
QString newJobName(const QString& title) {
    return title + u' ' + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The queue's destination, "queue/instance" as the printer list names it; null when CUPS does not know it.
cups_dest_t* namedDest(http_t* server, const QString& printerName) {
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toLocal8Bit();
    return cupsGetNamedDest(server, queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
}

bool refused(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// The job's options as Qt's CUPS printing gives them, and the first tray where the layout asks for it
// and the printer has trays. A raster is turned already.
int jobOptions(http_t* server, const LabelLayout& layout, const CupsQueue::Destination& printer,
               cups_option_t** options) {
    const QPageLayout page = layout.printerPageLayout();
    int count = 0;
    if (layout.usesFirstPaperTray())
        if (const QByteArray tray = firstPaperTrayOf(server, printer.dest.get(), printer.info.get());
            !tray.isEmpty())
            count = cupsAddOption("media-source", tray.constData(), count, options);
    count = cupsAddOption("media", page.pageSize().key().toLocal8Bit().constData(), count, options);
    count = cupsAddOption("sides", "one-sided", count, options);
    if (page.orientation() == QPageLayout::Landscape && !printer.format.isRaster())
        count = cupsAddOption("landscape", "", count, options);
    return count;
}

// The label in the form the printer takes it, drawn and its bar code read back before its job starts, so
// that a label that cannot be drawn or read starts none: a raster queue's dots, else a PDF.
QByteArray documentFor(const LabelLayout& layout, const CupsLabelFormat& format, const QString& printerName) {
    if (!format.isRaster()) {
        checkDrawnLabelReadsBack(layout);
        return renderPrinterPdf(layout);
    }
    const QImage dots = renderPrinterRaster(layout, format.dpi());
    checkPrinterRasterReadsBack(layout, dots, format.dpi());
    QByteArray document =
        rasterDocument(dots, layout.printerPageLayout().pageSize().size(QPageSize::Millimeter), format);
    if (document.isEmpty())
        throw labelNotPrinted(texts::printerCannotPrint.arg(printerName));
    return document;
}

// The Print-Job request of the label, without its document.
ipp_t* printJobRequest(http_t* server, const CupsQueue::Destination& printer, const char* uri,
                       const QByteArray& jobName, const LabelLayout& layout) {
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 printer.format.isRaster() ? rasterDocumentFormat(printer.format) : CUPS_FORMAT_PDF);
    cups_option_t* options = nullptr;
    const int optionCount = jobOptions(server, layout, printer, &options);
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
    cupsFreeOptions(optionCount, options);
    return request;
}

// The print server's resource of the printer, as its address names it.
QByteArray resourceOf(const char* uri) {
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    httpSeparateURI(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, host, sizeof host,
                    &port, resource, sizeof resource);
    return resource;
}

ssize_t appendTo(void* bytes, ipp_uchar_t* buffer, size_t length) {
    static_cast<QByteArray*>(bytes)->append(reinterpret_cast<const char*>(buffer), qsizetype(length));
    return static_cast<ssize_t>(length);
}

// The request with the document after it: the body of one HTTP request of known length.
QByteArray requestWithDocument(ipp_t* request, const QByteArray& document) {
    QByteArray body;
    for (ipp_state_t state = IPP_STATE_IDLE; state != IPP_STATE_DATA;)
        if ((state = ippWriteIO(&body, appendTo, 1, nullptr, request)) == IPP_STATE_ERROR)
            return {};
    return body + document;
}

} // namespace

// Posts the request and its document as they stand and reads the answer: one round trip to the print
// server, where libcups' own sending waits for the server's "100 Continue" before the document (two).
ipp_t* CupsQueue::postWhole(const QByteArray& resource, const QByteArray& body) {
    http_t* http = server_.get();
    // The last answer closed the connection: a new one, as libcups' own sending makes.
    if (qstricmp(httpGetField(http, HTTP_FIELD_CONNECTION), "close") == 0 &&
        httpReconnect2(http, server_.timeoutSeconds() * 1000, nullptr) != 0)
        return nullptr;
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    if (const char* signedIn = httpGetAuthString(http))
        httpSetField(http, HTTP_FIELD_AUTHORIZATION, signedIn);
    httpSetLength(http, static_cast<size_t>(body.size()));
    if (httpPost(http, resource.constData()) != 0 ||
        httpWrite2(http, body.constData(), static_cast<size_t>(body.size())) < body.size())
        return nullptr;
    return cupsGetResponse(http, resource.constData());
}

// The same through libcups' own sending, which also signs in where the server asks for it.
ipp_t* CupsQueue::sendTheLongWay(ipp_t* request, const QByteArray& resource, const QByteArray& document) {
    http_t* http = server_.get();
    const http_status_t started = cupsSendRequest(http, request, resource.constData(), CUPS_LENGTH_VARIABLE);
    if (started == HTTP_STATUS_ERROR)
        return nullptr;
    // A document the print system stopped taking still gets its answer, which says why.
    if (started == HTTP_STATUS_CONTINUE)
        cupsWriteRequestData(http, document.constData(), static_cast<size_t>(document.size()));
    return cupsGetResponse(http, resource.constData());
}

// Sends the label as one job: the request, its document and the answer. The job's id, or 0 when the
// print system made none or did not answer.
int CupsQueue::printJob(const Destination& printer, const QByteArray& jobName, const QByteArray& document,
                        const LabelLayout& layout) {
    const char* uri =
        cupsGetOption("printer-uri-supported", printer.dest->num_options, printer.dest->options);
    if (!uri)
        return 0;
    const QByteArray resource = resourceOf(uri);
    const std::unique_ptr<ipp_t, IppDeleter> request(
        printJobRequest(server_.get(), printer, uri, jobName, layout));
    IppResponse answer(postWhole(resource, requestWithDocument(request.get(), document)));
    // A server that wants the station to sign in, or to encrypt, is answered libcups' way.
    if (!answer && (httpGetStatus(server_.get()) == HTTP_STATUS_UNAUTHORIZED ||
                    httpGetStatus(server_.get()) == HTTP_STATUS_UPGRADE_REQUIRED))
        answer = IppResponse(sendTheLongWay(request.get(), resource, document));
    if (!answer || refused(ippGetStatusCode(answer.get())))
        return 0;
    ipp_attribute_t* id = ippFindAttribute(answer.get(), "job-id", IPP_TAG_INTEGER);
    return id ? ippGetInteger(id, 0) : 0;
}

LabelPrintJob CupsQueue::printOn(Destination& printer, const LabelLayout& layout,
                                 const BeforeDocumentSent& beforeSent, QueueStateOncePerScan* queues) {
    refuseWhenLabelsPileUp(server_, name_, printer.dest.get(), queues);
    const QByteArray document = documentFor(layout, printer.format, name_);
    // The station knows the job by its name before the print system has it, so that a station that
    // stops while the request is under way finds the job by its name at its next start.
    LabelPrintJob job{name_, 0, newJobName(layout.jobTitle())};
    if (beforeSent)
        beforeSent(job);
    job.id = printJob(printer, job.name.toUtf8(), document, layout);
    if (job.id == 0) {
        const QString reason = lastCupsReason();
        server_.checkAnswered();
        throw labelNotPrinted(texts::printerRefusedLabel.arg(name_, reason));
    }
    return job;
}

CupsQueue::CupsQueue(CupsConnection& server, const QString& name) : server_(server), name_(name) {}

CupsQueue::~CupsQueue() = default;

QString CupsQueue::kind() const {
    return QStringLiteral("cups");
}

QString CupsQueue::printedMeans() const {
    return texts::cupsPrintedMeans;
}

CupsQueue::Destination& CupsQueue::described() {
    if (described_)
        return *described_;
    auto printer = std::make_unique<Destination>();
    printer->dest.reset(namedDest(server_.get(), name_));
    if (!printer->dest) {
        server_.checkAnswered();
        throw labelNotPrinted(texts::printerMissing.arg(name_));
    }
    printer->info.reset(cupsCopyDestInfo(server_.get(), printer->dest.get()));
    if (!printer->info) {
        server_.checkAnswered();
        throw labelNotPrinted(texts::printerCannotPrintBecause.arg(name_, lastCupsReason()));
    }
    printer->format = labelFormatOf(server_.get(), printer->dest.get());
    described_ = std::move(printer);
    return *described_;
}

LabelPrintJob CupsQueue::print(const LabelLayout& layout, const BeforeDocumentSent& beforeSent,
                               QueueStateOncePerScan* queues) {
    try {
        return printOn(described(), layout, beforeSent, queues);
    } catch (const LabelError&) {
        // Described afresh for the next label: the queue may have changed under it.
        described_.reset();
        throw;
    }
}

PrinterReading CupsQueue::reading() try {
    const std::unique_ptr<cups_dest_t, DestinationDeleter> dest(namedDest(server_.get(), name_));
    if (!dest) {
        server_.checkAnswered();
        PrinterReading missing;
        missing.state = PrinterReading::State::NotReady;
        // As a queue that refuses labels, with the print system's reason.
        missing.states = QStringList{texts::queueRefusesLabels};
        missing.acceptingLabels = false;
        missing.reason = lastCupsReason();
        missing.mendedBy = QStringList{QStringLiteral("cupsaccept")};
        return missing;
    }
    const QueueState queue = queueState(server_, dest.get());
    PrinterReading reading;
    reading.printing = queue.state == IPP_PSTATE_PROCESSING;
    reading.paused = queue.state == IPP_PSTATE_STOPPED;
    reading.acceptingLabels = queue.acceptingJobs;
    if (reading.paused) {
        reading.states << texts::queueStopped;
        reading.mendedBy << QStringLiteral("cupsenable");
    }
    if (!queue.acceptingJobs) {
        reading.states << texts::queueRefusesLabels;
        reading.mendedBy << QStringLiteral("cupsaccept");
    }
    reading.state = reading.states.isEmpty() ? PrinterReading::State::Ready : PrinterReading::State::NotReady;
    reading.states << problemWords(queue.problems);
    reading.reason = reasonOf(queue);
    reading.problems = queue.problems;
    reading.waitingLabels = queue.waitingJobs;
    return reading;
} catch (const LabelError&) {
    PrinterReading silent;
    silent.state = PrinterReading::State::Silent;
    silent.reason = server_.silentText();
    return silent;
}

} // namespace etiketpost::labels
