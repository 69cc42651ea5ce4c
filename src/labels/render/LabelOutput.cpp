/*
 * Turns a laid-out label into an image, a one-bit raster or PDF bytes, with renderLabel doing the
 * drawing for each. The image functions all end in renderLabelImagePart, which prepares the
 * canvas; renderPrinterRaster turns and thresholds that image, and renderPrinterPdf is renderPdf
 * on the printer's page.
 */
#include "labels/render/LabelOutput.h"

#include "labels/layout/LabelLayout.h"
#include "labels/render/LabelRenderer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>
#include <cmath>

namespace etiketpost::labels {

namespace {

constexpr double pdfResolution = 1200;

// Rounds to the nearest pixel: 100 mm at 300 dpi is 1181.1 and gives 1181.
QRect pageInPixels(const LabelLayout& layout, double dpi) {
    const QSizeF mm = layout.pageSize();
    return QRect(0, 0, static_cast<int>(std::lround(mm.width() / 25.4 * dpi)),
                 static_cast<int>(std::lround(mm.height() / 25.4 * dpi)));
}

} // namespace

QImage renderLabelImage(const LabelLayout& layout, double dpi) {
    return renderLabelImage(layout, dpi, dpi);
}

QImage renderLabelImage(const LabelLayout& layout, double dpi, double printerDpi) {
    return renderLabelImagePart(layout, dpi, printerDpi, pageInPixels(layout, dpi));
}

QImage renderLabelImagePart(const LabelLayout& layout, double dpi, double printerDpi, const QRect& part) {
    QImage image(part.size(), QImage::Format_RGB32);
    // Must be set before the painter opens: the renderer converts millimetres by the image's
    // logical dpi, which Qt derives from this. 300 dpi becomes 11811 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Drawing keeps whole-page coordinates; the shift brings the part's corner to the image's 0,0.
    painter.translate(-part.topLeft());
    // Beyond the page nothing is printed.
    painter.setClipRect(pageInPixels(layout, dpi));
    renderLabel(layout, painter, printerDpi);
    return image;
}

QImage renderPrinterRaster(const LabelLayout& layout, int dpi) {
    QImage laidOut = renderLabelImage(layout, dpi);
    if (layout.printerPageLayout().orientation() == QPageLayout::Landscape)
        laidOut = laidOut.transformed(QTransform().rotate(-90));
    // Whole dots, black or white, without dithering: text keeps its edges, bars their widths.
    QImage dots =
        laidOut.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither | Qt::AvoidDither);
    // The conversion may give either colour order. Flipping bits and table together leaves the
    // picture unchanged and makes 1 black.
    if (qGray(dots.color(1)) > qGray(dots.color(0))) {
        dots.invertPixels();
        dots.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    }
    return dots;
}

QByteArray renderPdf(const LabelLayout& layout, const QPageLayout& page) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block closes painter, then writer, before the return: the PDF is complete only once
        // painting has ended.
        QPdfWriter writer(&buffer);
        writer.setResolution(static_cast<int>(pdfResolution));
        writer.setPageLayout(page);
        writer.setTitle(layout.jobTitle().isEmpty() ? layout.className() : layout.jobTitle());
        QPainter painter(&writer);
        renderLabel(layout, painter);
    }
    return pdf;
}

QByteArray renderPrinterPdf(const LabelLayout& layout) {
    return renderPdf(layout, layout.printerPageLayout());
}

} // namespace etiketpost::labels
