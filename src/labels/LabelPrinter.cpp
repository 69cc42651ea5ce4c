#include "LabelPrinter.h"

#include "BarcodeGeometry.h"
#include "BeforePrint.h"
#include "LabelError.h"
#include "LabelJob.h"
#include "LabelLayout.h"
#include "PrinterList.h"

QString printLabel(LabelLayout& layout) {
    const PrinterList printers = currentPrinterList();
    const PrinterTarget target = runBeforePrint(layout, printers.names, printers.defaultName);
    if (const QString problem = printerTargetProblem(target, printers.names); !problem.isEmpty())
        throw labelNotPrinted(problem);
    placeBarcodes(layout); // a bar code that cannot print stops the label before its job starts

    submitLabelJob(target.printerName, layout);
    return target.printerName;
}
