#include "labels/print/LabelJob.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/LabelLayout.h"
#include "labels/print/OperatorTexts.h"
#include "labels/render/BarcodeReadBack.h"
#include "labels/render/LabelRenderer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace etiketpost::labels {

// Where there is no CUPS (the Windows spooler), Qt's printer does the job; the spooler's refusal
// shows as a painter that cannot begin or end.
void submitLabelJobThroughQtPrinter(const QString& printerName, const LabelLayout& layout,
                                    const BeforeDocumentSent& beforeSent) {
    // Qt's printer falls back on the default printer for a name it does not know.
    const QPrinterInfo named = QPrinterInfo::printerInfo(printerName);
    QPrinter printer(named, QPrinter::HighResolution);
    if (named.isNull() || !printer.isValid())
        throw labelNotPrinted(texts::printerMissing.arg(printerName));
    printer.setFullPage(true);
    if (!printer.setPageLayout(layout.printerPageLayout()))
        throw labelNotPrinted(texts::printerCannotTakeStock.arg(printerName,
                                                                QString::number(layout.pageSize().width()),
                                                                QString::number(layout.pageSize().height())));
    checkDrawnLabelReadsBack(layout); // before the spooler gets a job
    printer.setDocName(layout.jobTitle());
    if (layout.usesFirstPaperTray())
        printer.setPaperSource(QPrinter::Upper);

    if (beforeSent)
        beforeSent({printerName, 0, {}});
    QPainter painter;
    if (!painter.begin(&printer))
        throw labelNotPrinted(texts::printerCannotPrint.arg(printerName));
    renderLabel(layout, painter);
    if (!painter.end())
        throw labelNotPrinted(texts::printerCannotPrint.arg(printerName));
}

#ifndef ETK_WITH_CUPS
LabelPrintJob submitLabelJob(const QString& printerName, const LabelLayout& layout,
                             const BeforeDocumentSent& beforeSent, QueueStateOncePerScan*) {
    submitLabelJobThroughQtPrinter(printerName, layout, beforeSent);
    return {printerName, 0, {}};
}
#endif

} // namespace etiketpost::labels
