/*
 * Readies a layout for its printer: the stored target is resolved first, because the bar-code font
 * takes its name from the printer found.
 */
#include "labels/BeforePrint.h"

#include "labels/LabelLayout.h"

namespace etiketpost::labels {

namespace {

const char* const barcodeComponent = "Stregkode";

} // namespace

QString barcodeFontFor(const QString& printerName) {
    const qsizetype blank = printerName.indexOf(QLatin1Char(' '));
    // Only the part before the first blank counts, so models sharing that first word share one
    // font name.
    return (blank < 0 ? QString() : printerName.left(blank)) + QStringLiteral("-code39");
}

PrinterTarget runBeforePrint(LabelLayout& layout, const QStringList& printers,
                             const QString& defaultPrinter) {
    const PrinterTarget target = storedPrinterTarget(layout.printerValueName(), printers, defaultPrinter);

    const QString stregkode = QString::fromLatin1(barcodeComponent);
    // Layouts without the component are left untouched.
    if (!target.printerName.isEmpty() && layout.hasComponent(stregkode))
        layout.setFontName(stregkode, barcodeFontFor(target.printerName));
    return target;
}

} // namespace etiketpost::labels
