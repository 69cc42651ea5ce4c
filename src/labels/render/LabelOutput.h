#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>

namespace etiketpost::labels {

class LabelLayout;

// The label as an image at the given resolution, its page as laid out, as a printer of that resolution
// prints it: for previews and checks.
QImage renderLabelImage(const LabelLayout& layout, double dpi);
// The same with bars and lines in whole dots of a printer of another resolution, as a PDF draws them.
QImage renderLabelImage(const LabelLayout& layout, double dpi, double printerDpi);
// Only the part of that image within `part` (pixels of the whole page), drawn alone: the rest of the
// label costs neither memory nor drawing.
QImage renderLabelImagePart(const LabelLayout& layout, double dpi, double printerDpi, const QRect& part);

// The label as a label printer of the given resolution prints it: the page the printer gets (a landscape
// label turned a quarter, as CUPS turns a landscape page) in dots, one bit a dot, in QImage::Format_Mono
// with colour 1 black.
QImage renderPrinterRaster(const LabelLayout& layout, int dpi);

// The label as a one-page PDF on the given page: the page the printer gets, or the page as laid out.
QByteArray renderPdf(const LabelLayout& layout, const QPageLayout& page);
// The label as a one-page PDF of the page the printer gets (a landscape label turned a quarter), as
// handed to the print system.
QByteArray renderPrinterPdf(const LabelLayout& layout);

} // namespace etiketpost::labels
