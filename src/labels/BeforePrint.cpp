#include "BeforePrint.h"

#include "LabelLayout.h"
#include "StoredPrinterChoice.h"

namespace {

const char* const barcodeComponent = "Stregkode";

} // namespace

QString barcodeFontFor(const QString& printerName) {
    const qsizetype blank = printerName.indexOf(QLatin1Char(' '));
    return (blank < 0 ? QString() : printerName.left(blank)) + QStringLiteral("-code39");
}

PrinterTarget runBeforePrint(LabelLayout& layout, const QStringList& printers,
                             const QString& defaultPrinter) {
    PrinterTarget target;
    target.valueName = layout.printerValueName();
    target.index = storedPrinterPosition(target.valueName).value_or(-1);
    if (target.index == -1)
        target.printerName = defaultPrinter;
    else if (target.index >= 0 && target.index < printers.size())
        target.printerName = printers.at(target.index);

    const QString stregkode = QString::fromLatin1(barcodeComponent);
    if (!target.printerName.isEmpty() && layout.hasComponent(stregkode))
        layout.setFontName(stregkode, barcodeFontFor(target.printerName));
    return target;
}
