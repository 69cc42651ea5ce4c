#include "LabelPrinter.h"

#include "BarcodeGeometry.h"
#include "BeforePrint.h"
#include "LabelError.h"
#include "LabelJob.h"
#include "LabelLayout.h"
#include "PrinterList.h"
#include "PrinterMenuItems.h"

namespace {

QString chosenPrinterName(const PrinterTarget& target, const QStringList& printers) {
    const QString command = printerMenuCaption(target.valueName);
    if (printers.isEmpty())
        throw labelNotPrinted(QStringLiteral("Der er ingen printer på denne computer."));
    if (target.index == -1 && target.printerName.isEmpty())
        throw labelNotPrinted(QStringLiteral("Der er ikke valgt printer til denne etiket, og der er ingen "
                                             "standardprinter. Vælg en med \"%1\" i menuen Filer.")
                                  .arg(command));
    if (target.printerName.isEmpty())
        throw labelNotPrinted(QStringLiteral("Printeren til denne etiket (nr. %1 i printerlisten) findes "
                                             "ikke længere. Vælg den igen med \"%2\" i menuen Filer.")
                                  .arg(target.index + 1)
                                  .arg(command));
    return target.printerName;
}

} // namespace

QString printLabel(LabelLayout& layout) {
    const PrinterList printers = currentPrinterList();
    const PrinterTarget target = runBeforePrint(layout, printers.names, printers.defaultName);
    const QString printerName = chosenPrinterName(target, printers.names);
    placeBarcodes(layout); // a bar code that cannot print stops the label before its job starts

    submitLabelJob(printerName, layout);
    return printerName;
}
