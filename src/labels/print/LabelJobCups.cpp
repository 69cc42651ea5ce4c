#include "labels/print/LabelJob.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/LabelLayout.h"
#include "labels/print/CupsLabelFormat.h"
#include "labels/print/CupsPaperTray.h"
#include "labels/print/CupsRasterDocument.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/PrintServer.h"
#include "labels/print/PrinterQueueState.h"
#include "labels/render/BarcodeReadBack.h"
#include "labels/render/LabelOutput.h"

#include <QImage>
#include <QPageSize>
#include <cups/cups.h>
#include <map>
#include <memory>

namespace etiketpost::labels {

// Under CUPS the label goes to the print system as the dots of a label printer whose driver reads raster,
// else as a PDF of its page, with the options Qt's own CUPS printing sends (page size, one-sided,
// landscape). Asking CUPS for a printer's description costs more than the label itself, so each printer
// is described once, with the form it takes labels in, and kept; a printer whose job failed is described
// afresh for the next label. Its state is asked for every label, so that labels do not pile up unseen.

namespace {

struct DestinationDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct DestinationInfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

struct Destination {
    std::unique_ptr<cups_dest_t, DestinationDeleter> dest;
    std::unique_ptr<cups_dinfo_t, DestinationInfoDeleter> info;
    CupsLabelFormat format;
};

// Labels print from the user-interface thread only.
std::map<QString, Destination>& describedPrinters() {
    static std::map<QString, Destination> printers;
    return printers;
}

// A printer named "queue/instance" as the printer list names it.
Destination describe(const QString& printerName) {
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toLocal8Bit();
    Destination printer;
    printer.dest.reset(cupsGetNamedDest(printServer(), queue.constData(),
                                        instance.isEmpty() ? nullptr : instance.constData()));
    if (!printer.dest) {
        checkPrintServerAnswered();
        throw labelNotPrinted(texts::printerMissing.arg(printerName));
    }
    printer.info.reset(cupsCopyDestInfo(printServer(), printer.dest.get()));
    if (!printer.info) {
        checkPrintServerAnswered();
        throw labelNotPrinted(texts::printerCannotPrintBecause.arg(printerName, lastCupsReason()));
    }
    printer.format = labelFormatOf(printer.dest.get());
    return printer;
}

Destination& describedPrinter(const QString& printerName) {
    auto& printers = describedPrinters();
    auto found = printers.find(printerName);
    if (found == printers.end())
        found = printers.emplace(printerName, describe(printerName)).first;
    return found->second;
}

bool refused(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// The job's options as Qt's CUPS printing gives them, and the first tray where the layout asks for it
// and the printer has trays. A raster is turned already.
int jobOptions(const LabelLayout& layout, Destination& printer, cups_option_t** options) {
    const QPageLayout page = layout.printerPageLayout();
    int count = 0;
    if (layout.usesFirstPaperTray())
        if (const QByteArray tray = firstPaperTrayOf(printer.dest.get(), printer.info.get()); !tray.isEmpty())
            count = cupsAddOption("media-source", tray.constData(), count, options);
    count = cupsAddOption("media", page.pageSize().key().toLocal8Bit().constData(), count, options);
    count = cupsAddOption("sides", "one-sided", count, options);
    if (page.orientation() == QPageLayout::Landscape && !printer.format.isRaster())
        count = cupsAddOption("landscape", "", count, options);
    return count;
}

// The label in the form the printer takes it, drawn and its bar code read back before its job starts, so
// that a label that cannot be drawn or read starts none.
struct LabelDocument {
    QByteArray pdf;
    QImage dots;
};

LabelDocument documentFor(const LabelLayout& layout, const CupsLabelFormat& format) {
    if (format.isRaster()) {
        QImage dots = renderPrinterRaster(layout, format.dpi());
        checkPrinterRasterReadsBack(layout, dots, format.dpi());
        return {{}, std::move(dots)};
    }
    checkDrawnLabelReadsBack(layout);
    return {renderPrinterPdf(layout), {}};
}

bool sendDocument(const Destination& printer, int job, const QByteArray& title, const LabelDocument& document,
                  const LabelLayout& layout) {
    const CupsLabelFormat& format = printer.format;
    const char* mimeType = format.isRaster() ? rasterDocumentFormat(format) : CUPS_FORMAT_PDF;
    if (cupsStartDestDocument(printServer(), printer.dest.get(), printer.info.get(), job, title.constData(),
                              mimeType, 0, nullptr, 1) != HTTP_STATUS_CONTINUE)
        return false;
    if (format.isRaster())
        return sendRasterDocument(document.dots,
                                  layout.printerPageLayout().pageSize().size(QPageSize::Millimeter), format);
    return cupsWriteRequestData(printServer(), document.pdf.constData(), document.pdf.size()) ==
           HTTP_STATUS_CONTINUE;
}

int submitOn(Destination& printer, const QString& printerName, const LabelLayout& layout,
             const BeforeDocumentSent& beforeSent) {
    refuseWhenLabelsPileUp(printerName, printer.dest.get());
    const LabelDocument document = documentFor(layout, printer.format);
    const QByteArray title = layout.jobTitle().toLocal8Bit();
    cups_option_t* options = nullptr;
    const int optionCount = jobOptions(layout, printer, &options);
    int job = 0;
    const ipp_status_t created = cupsCreateDestJob(printServer(), printer.dest.get(), printer.info.get(),
                                                   &job, title.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (refused(created) || job == 0) {
        checkPrintServerAnswered();
        throw labelNotPrinted(texts::printerRefusedLabel.arg(printerName, lastCupsReason()));
    }
    if (beforeSent) {
        try {
            beforeSent({printerName, job});
        } catch (...) {
            cupsCancelDestJob(printServer(), printer.dest.get(), job);
            throw;
        }
    }

    const bool sent = sendDocument(printer, job, title, document, layout);
    const ipp_status_t finished =
        cupsFinishDestDocument(printServer(), printer.dest.get(), printer.info.get());
    if (!sent || refused(finished)) {
        const QString reason = lastCupsReason();
        checkPrintServerAnswered();
        // A job left without its document would wait in the queue for ever.
        cupsCancelDestJob(printServer(), printer.dest.get(), job);
        throw labelNotPrinted(texts::printerRefusedLabel.arg(printerName, reason));
    }
    return job;
}

} // namespace

int submitLabelJob(const QString& printerName, const LabelLayout& layout,
                   const BeforeDocumentSent& beforeSent) {
    try {
        return submitOn(describedPrinter(printerName), printerName, layout, beforeSent);
    } catch (const LabelError&) {
        describedPrinters().erase(printerName);
        throw;
    }
}

} // namespace etiketpost::labels
