#include "labels/print/SystemLabelPrintTarget.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/LabelLayout.h"
#include "labels/print/BeforePrint.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/StandardPrinterKinds.h"
#include "labels/render/BarcodeGeometry.h"

namespace etiketpost::labels {

SystemLabelPrintTarget::SystemLabelPrintTarget(Route route, const PrinterKindSettings& settings)
    : printers_(standardPrinterKinds(), printerKindsInUse(route == Route::QtPrinter), settings) {}

LabelPrintJob SystemLabelPrintTarget::print(LabelLayout& layout, const BeforeDocumentSent& beforeSent,
                                            QueueStateOncePerScan* queues) {
    const PrinterList printers = printers_.list();
    const PrinterChoice choice = runBeforePrint(layout, printers.names, printers.defaultName);
    if (const QString problem = printerChoiceProblem(choice, printers.names); !problem.isEmpty())
        throw labelNotPrinted(problem);
    placeBarcodes(layout); // a bar code that cannot print stops the label before its job starts
    LabelPrinter* printer = printers_.find(choice.printerName);
    if (!printer)
        throw labelNotPrinted(texts::printerMissing.arg(choice.printerName));
    return printer->print(layout, beforeSent, queues);
}

} // namespace etiketpost::labels
