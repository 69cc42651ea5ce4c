#pragma once

#include "labels/layout/LabelComponent.h"
#include "labels/layout/LabelError.h"
#include "labels/render/Code39Symbol.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace etiketpost::labels {

class LabelLayout;

// The label printers print 203 dots per inch unless their driver says otherwise; bars are whole dots
// wide so that a scanner reads them.
constexpr double labelPrinterDpi = 203;

constexpr double dotMmAt(double dpi) {
    return 25.4 / dpi;
}

// A text component whose font name ends in "-code39" prints its text as a Code 39 bar code.
bool isBarcode(const LabelLayout& layout, const LabelComponent& component);

// The value a bar-code component carries: a design text such as "*0123456789*" loses its own start and
// stop characters, since the symbol adds them.
QString barcodeValue(const QString& text);

// The error of a label whose bar code would not read as the value it carries: it names the value and the
// layout, then `why` when it is known, and says that the label is not printed.
LabelError unreadableBarcode(const LabelLayout& layout, const QString& value, const QString& why = {});

struct BarcodePlacement {
    QRectF symbol;     // millimetres in the band
    double module = 0; // millimetres, a whole number of printer dots
};

// Sizes the symbol as the printer's bar-code font would print the value at this size, in whole dots of
// the printer (dotMm wide) and never narrower than two dots when room allows; the room is the component's box
// (from its anchor to the page's printable edge for an auto-size box) within the printable width of the page.
// Bars are as tall as the font's ascent (0.8 em), at most the box. A symbol that cannot fit raises a
// LabelError whose text says so ("den er for lang til feltet …").
BarcodePlacement placeBarcode(const Code39Symbol& symbol, const QString& value,
                              const LabelComponent& component, double fontPoints, double printableWidth,
                              double dotMm);

struct PlacedBarcode {
    const LabelComponent* component; // the layout's component that prints it
    Code39Symbol symbol;
    BarcodePlacement placement;
};

// Every bar code the layout prints as its components now stand, on a printer of the given resolution;
// raises the unreadableBarcode error of the first one that cannot print (a value Code 39 cannot carry,
// a symbol too long for its box), so that a label is refused before its print job starts.
std::vector<PlacedBarcode> placeBarcodes(const LabelLayout& layout, double printerDpi = labelPrinterDpi);

} // namespace etiketpost::labels
