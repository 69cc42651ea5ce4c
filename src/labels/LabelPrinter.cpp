#include "labels/LabelPrinter.h"

#include "labels/BarcodeGeometry.h"
#include "labels/BeforePrint.h"
#include "labels/LabelError.h"
#include "labels/LabelJob.h"
#include "labels/LabelLayout.h"
#include "labels/PrinterList.h"

namespace etiketpost::labels {

QString printLabel(LabelLayout& layout) {
    const PrinterList printers = currentPrinterList();
    const PrinterTarget target = runBeforePrint(layout, printers.names, printers.defaultName);
    if (const QString problem = printerTargetProblem(target, printers.names); !problem.isEmpty())
        throw labelNotPrinted(problem);
    placeBarcodes(layout); // a bar code that cannot print stops the label before its job starts

    submitLabelJob(target.printerName, layout);
    return target.printerName;
}

} // namespace etiketpost::labels
