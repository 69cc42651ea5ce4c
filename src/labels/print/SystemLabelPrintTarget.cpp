#include "labels/print/SystemLabelPrintTarget.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/LabelLayout.h"
#include "labels/print/BeforePrint.h"
#include "labels/print/LabelJob.h"
#include "labels/print/PrinterList.h"
#include "labels/render/BarcodeGeometry.h"

namespace etiketpost::labels {

LabelPrintJob SystemLabelPrintTarget::print(LabelLayout& layout, const BeforeDocumentSent& beforeSent,
                                            QueueStateOncePerScan* queues) {
    const PrinterList printers = currentPrinterList();
    const PrinterChoice choice = runBeforePrint(layout, printers.names, printers.defaultName);
    if (const QString problem = printerChoiceProblem(choice, printers.names); !problem.isEmpty())
        throw labelNotPrinted(problem);
    placeBarcodes(layout); // a bar code that cannot print stops the label before its job starts

    if (route_ == Route::QtPrinter) {
        submitLabelJobThroughQtPrinter(choice.printerName, layout, beforeSent);
        return {choice.printerName, 0, {}};
    }
    return submitLabelJob(choice.printerName, layout, beforeSent, queues);
}

} // namespace etiketpost::labels
