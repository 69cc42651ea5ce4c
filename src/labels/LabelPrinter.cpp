#include "LabelPrinter.h"

#include "BarcodeGeometry.h"
#include "BeforePrint.h"
#include "LabelError.h"
#include "LabelLayout.h"
#include "LabelRenderer.h"
#include "OpenPrinters.h"
#include "PrintSystemStatus.h"
#include "PrinterList.h"
#include "PrinterMenuItems.h"

#include <QPainter>
#include <QPrinter>

namespace {

const QString notPrinted = QStringLiteral(" Etiketten er ikke udskrevet.");

QString chosenPrinterName(const PrinterTarget& target, const QStringList& printers) {
    const QString command = printerMenuCaption(target.valueName);
    if (printers.isEmpty())
        throw LabelError(QStringLiteral("Der er ingen printer på denne computer.") + notPrinted);
    if (target.index == -1 && target.printerName.isEmpty())
        throw LabelError(QStringLiteral("Der er ikke valgt printer til denne etiket, og der er ingen "
                                        "standardprinter. Vælg en med \"%1\" i menuen Filer.")
                             .arg(command) +
                         notPrinted);
    if (target.printerName.isEmpty())
        throw LabelError(QStringLiteral("Printeren til denne etiket (nr. %1 i printerlisten) findes ikke "
                                        "længere. Vælg den igen med \"%2\" i menuen Filer.")
                             .arg(target.index + 1)
                             .arg(command) +
                         notPrinted);
    return target.printerName;
}

// Everything after opening the printer: a failure here forgets the printer, so the next label asks the
// print system afresh.
void printOn(QPrinter& printer, const QString& printerName, LabelLayout& layout) {
    if (!printer.isValid())
        throw LabelError(QStringLiteral("Printeren %1 findes ikke.").arg(printerName) + notPrinted);
    printer.setFullPage(true);
    if (!printer.setPageLayout(layout.printerPageLayout()))
        throw LabelError(QStringLiteral("Printeren %1 kan ikke udskrive på etiketter af %2 x %3 mm.")
                             .arg(printerName)
                             .arg(layout.pageSize().width())
                             .arg(layout.pageSize().height()) +
                         notPrinted);
    printer.setDocName(layout.jobTitle());
    printer.setPaperSource(layout.usesFirstPaperTray() ? QPrinter::Upper
                                                       : OpenPrinters::openingPaperSource(printerName));

    QPainter painter;
    if (!painter.begin(&printer))
        throw LabelError(QStringLiteral("Printeren %1 kan ikke udskrive.").arg(printerName) + notPrinted);
    renderLabel(layout, painter);
    if (!painter.end())
        throw LabelError(QStringLiteral("Printeren %1 kan ikke udskrive.").arg(printerName) + notPrinted);
    if (const QString refusal = lastPrintJobRefusal(); !refusal.isEmpty())
        throw LabelError(
            QStringLiteral("Printeren %1 tog ikke imod etiketten: %2.").arg(printerName, refusal) +
            notPrinted);
}

} // namespace

QString printLabel(LabelLayout& layout) {
    const PrinterList printers = currentPrinterList();
    const PrinterTarget target = runBeforePrint(layout, printers.names, printers.defaultName);
    const QString printerName = chosenPrinterName(target, printers.names);
    placeBarcodes(layout); // a bar code that cannot print stops the label before its job starts

    try {
        printOn(OpenPrinters::printer(printerName), printerName, layout);
    } catch (const LabelError&) {
        OpenPrinters::forget(printerName);
        throw;
    }
    return printerName;
}
