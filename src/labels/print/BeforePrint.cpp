/*
 * Looks up the printer for a label about to print and fits the bar-code font to it. It must run
 * after the label is filled, because a component's tag can change which printer value is read, and
 * before drawing, because it alters the layout.
 */
#include "labels/print/BeforePrint.h"

#include "labels/layout/LabelLayout.h"

namespace etiketpost::labels {

namespace {

const char* const barcodeComponent = "Stregkode";

} // namespace

QString barcodeFontFor(const QString& printerName) {
    const qsizetype blank = printerName.indexOf(QLatin1Char(' '));
    return (blank < 0 ? QString() : printerName.left(blank)) + QStringLiteral("-code39");
}

PrinterChoice runBeforePrint(LabelLayout& layout, const QStringList& printers,
                             const QString& defaultPrinter) {
    const PrinterChoice choice = storedPrinterChoice(layout.printerValueName(), printers, defaultPrinter);

    const QString stregkode = QString::fromLatin1(barcodeComponent);
    // The component is tested first because setFontName throws when a layout has none of that
    // name.
    if (!choice.printerName.isEmpty() && layout.hasComponent(stregkode))
        layout.setFontName(stregkode, barcodeFontFor(choice.printerName));
    return choice;
}

} // namespace etiketpost::labels
