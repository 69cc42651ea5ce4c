/*
 * Takes one label from stored printer to submitted job; each check comes before the submission, so
 * a label that fails one leaves no job behind.
 */
#include "labels/LabelPrinter.h"

#include "labels/BarcodeGeometry.h"
#include "labels/BeforePrint.h"
#include "labels/LabelError.h"
#include "labels/LabelJob.h"
#include "labels/LabelLayout.h"
#include "labels/PrinterList.h"

namespace etiketpost::labels {

LabelPrintJob printLabel(LabelLayout& layout, const BeforeDocumentSent& beforeSent) {
    const PrinterList printers = currentPrinterList();
    const PrinterTarget target = runBeforePrint(layout, printers.names, printers.defaultName);
    // Checked against the same list that resolved the target, so index and names belong together.
    if (const QString problem = printerTargetProblem(target, printers.names); !problem.isEmpty())
        throw labelNotPrinted(problem);
    placeBarcodes(layout); // a bar code that cannot print stops the label before its job starts

    return {target.printerName, submitLabelJob(target.printerName, layout, beforeSent)};
}

} // namespace etiketpost::labels
