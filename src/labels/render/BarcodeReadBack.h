#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

namespace etiketpost::labels {

class LabelLayout;

// Every label is read back before it leaves: each bar code it prints is decoded with libzbar from the
// dots about to be sent, looking only at the bar code's own box (the symbol as placed, with its quiet
// zone on either side), and must read as exactly the value its component carries. A label that does not
// raises a LabelError naming the value and the layout; no print job starts for it. An empty bar code has
// nothing to check.

// Resolution at which the label of a PDF queue (and of Qt's printer) is drawn to be read back.
constexpr int readBackDpi = 300;

// Raster queues: the printer's dots as renderPrinterRaster drew them at `dpi` (a landscape label turned a
// quarter).
void checkPrinterRasterReadsBack(const LabelLayout& layout, const QImage& dots, int dpi);

// PDF queues and Qt's printer: the label drawn at readBackDpi as the PDF draws it, bars in whole dots of
// the label printers.
void checkDrawnLabelReadsBack(const LabelLayout& layout);

// The distinct Code 39 values libzbar reads in `box` of the image (pixels; outside the image counts as
// white), in the order found. `barsUpright`: the bars stand upright in the image, else they lie on their
// side.
QStringList readCode39(const QImage& image, const QRect& box, bool barsUpright = true);

} // namespace etiketpost::labels
