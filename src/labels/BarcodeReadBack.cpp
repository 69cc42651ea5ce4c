#include "labels/BarcodeReadBack.h"

#include "labels/BarcodeGeometry.h"
#include "labels/LabelLayout.h"
#include "labels/LabelOutput.h"

#include <QTransform>
#include <memory>
#include <vector>
#include <zbar.h>

namespace etiketpost::labels {

// zbar.h declares its C interface in namespace zbar when read as C++.
using namespace zbar;

namespace {

// Code 39 wants ten modules of white on either side of the symbol; a scanner needs about half of that.
constexpr double quietZoneModules = 10;

struct ScannerDeleter {
    void operator()(zbar_image_scanner_t* scanner) const { zbar_image_scanner_destroy(scanner); }
};
struct ImageDeleter {
    void operator()(zbar_image_t* image) const { zbar_image_destroy(image); }
};

// One scanner a thread, looking for Code 39 only, along one direction: every line of dots across the bars.
zbar_image_scanner_t* scannerFor(bool barsUpright) {
    thread_local std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanners[2];
    auto& scanner = scanners[barsUpright ? 1 : 0];
    if (!scanner) {
        scanner.reset(zbar_image_scanner_create());
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
        zbar_image_scanner_set_config(scanner.get(), ZBAR_CODE39, ZBAR_CFG_ENABLE, 1);
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_POSITION, 0);
        // X density: columns scanned; Y density: rows scanned.
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_X_DENSITY, barsUpright ? 0 : 1);
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_Y_DENSITY, barsUpright ? 1 : 0);
    }
    return scanner.get();
}

// The symbol's box on the page as laid out, in millimetres from the page's top-left corner, widened by
// the quiet zone on either side.
QRectF symbolWithQuietZone(const LabelLayout& layout, const PlacedBarcode& barcode) {
    const double quiet = quietZoneModules * barcode.placement.module;
    return barcode.placement.symbol.translated(layout.margins().left, layout.margins().top)
        .adjusted(-quiet, 0, quiet, 0);
}

QRectF inPixels(const QRectF& mm, double dpi) {
    const double pxPerMm = dpi / 25.4;
    return {mm.left() * pxPerMm, mm.top() * pxPerMm, mm.width() * pxPerMm, mm.height() * pxPerMm};
}

void expectValue(const LabelLayout& layout, const PlacedBarcode& barcode, const QStringList& read) {
    const QString value = barcodeValue(barcode.component->text);
    // The symbol carries lower-case letters as capitals.
    if (read == QStringList{value.toUpper()})
        return;
    throw unreadableBarcode(layout, value,
                            read.isEmpty()
                                ? QString()
                                : QStringLiteral("den læses som %1").arg(read.join(QStringLiteral(" og "))));
}

} // namespace

QStringList readCode39(const QImage& image, const QRect& box, bool barsUpright) {
    if (box.isEmpty())
        return {};
    // Each dot black or white, as a printer prints it (a drawn label's grey edges go to the nearer one),
    // and white wherever the box reaches past the image: the label's edge is blank stock.
    std::vector<unsigned char> dots(static_cast<size_t>(box.width()) * box.height(), 255);
    if (const QRect inside = box & image.rect(); !inside.isEmpty()) {
        const QImage part = image.copy(inside).convertToFormat(QImage::Format_Grayscale8);
        const QPoint offset = inside.topLeft() - box.topLeft();
        for (int y = 0; y < part.height(); ++y) {
            const uchar* from = part.constScanLine(y);
            unsigned char* to = &dots[static_cast<size_t>(y + offset.y()) * box.width() + offset.x()];
            for (int x = 0; x < part.width(); ++x)
                to[x] = from[x] < 128 ? 0 : 255;
        }
    }

    const std::unique_ptr<zbar_image_t, ImageDeleter> zimage(zbar_image_create());
    zbar_image_set_format(zimage.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage.get(), static_cast<unsigned>(box.width()),
                        static_cast<unsigned>(box.height()));
    zbar_image_set_data(zimage.get(), dots.data(), dots.size(), nullptr);
    QStringList values;
    if (zbar_scan_image(scannerFor(barsUpright), zimage.get()) <= 0)
        return values;
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(zimage.get()); symbol;
         symbol = zbar_symbol_next(symbol)) {
        const QString value = QString::fromLatin1(
            zbar_symbol_get_data(symbol), static_cast<qsizetype>(zbar_symbol_get_data_length(symbol)));
        if (zbar_symbol_get_type(symbol) == ZBAR_CODE39 && !values.contains(value))
            values << value;
    }
    return values;
}

void checkPrinterRasterReadsBack(const LabelLayout& layout, const QImage& dots, int dpi) {
    const std::vector<PlacedBarcode> barcodes = placeBarcodes(layout, dpi);
    if (barcodes.empty())
        return;
    // The page as laid out, and the quarter turn a landscape label takes on its way to the printer, as
    // QImage::transformed makes it.
    const bool turned = layout.printerPageLayout().orientation() == QPageLayout::Landscape;
    const QSize laidOut = turned ? dots.size().transposed() : dots.size();
    const QTransform toDots =
        turned ? QImage::trueMatrix(QTransform().rotate(-90), laidOut.width(), laidOut.height())
               : QTransform();
    for (const PlacedBarcode& barcode : barcodes) {
        const QRect box = toDots.mapRect(inPixels(symbolWithQuietZone(layout, barcode), dpi)).toAlignedRect();
        expectValue(layout, barcode, readCode39(dots, box, !turned));
    }
}

void checkDrawnLabelReadsBack(const LabelLayout& layout) {
    // The bars as the PDF draws them: in whole dots of the label printers.
    const std::vector<PlacedBarcode> barcodes = placeBarcodes(layout, labelPrinterDpi);
    if (barcodes.empty())
        return;
    const QImage drawn = renderLabelImage(layout, readBackDpi, labelPrinterDpi);
    for (const PlacedBarcode& barcode : barcodes)
        expectValue(
            layout, barcode,
            readCode39(drawn, inPixels(symbolWithQuietZone(layout, barcode), readBackDpi).toAlignedRect()));
}

} // namespace etiketpost::labels
