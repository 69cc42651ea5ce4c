#include "labels/render/BarcodeReadBack.h"

#include "labels/layout/LabelLayout.h"
#include "labels/render/BarcodeGeometry.h"
#include "labels/render/LabelOutput.h"
#include "labels/render/OperatorTexts.h"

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

// A line is scanned across the bars every second row of dots, a quarter of a millimetre apart at most.
constexpr int rowStep = 2;

// One scanner a thread, looking for Code 39 only, along rows of dots across upright bars.
zbar_image_scanner_t* scanner() {
    thread_local std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner;
    if (!scanner) {
        scanner.reset(zbar_image_scanner_create());
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
        zbar_image_scanner_set_config(scanner.get(), ZBAR_CODE39, ZBAR_CFG_ENABLE, 1);
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_POSITION, 0);
        // X density: every how many columns one is scanned; Y density: rows.
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_X_DENSITY, 0);
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_Y_DENSITY, rowStep);
    }
    return scanner.get();
}

// The dots of the image in the box, row by row, as a printer prints them: each black (0) or white (255),
// a drawn label's grey edges going to the nearer one; outside the image white, as the label's edge is
// blank stock. A printer's one-bit dots are read as they are.
std::vector<unsigned char> dotsIn(const QImage& image, const QRect& box) {
    const int width = box.width();
    std::vector<unsigned char> dots(static_cast<size_t>(width) * box.height(), 255);
    const QRect inside = box & image.rect();
    if (inside.isEmpty())
        return dots;
    const auto rowOf = [&](int y) {
        return &dots[static_cast<size_t>(y - box.top()) * width + (inside.left() - box.left())];
    };
    if (image.format() == QImage::Format_Mono) {
        const unsigned char value[2] = {static_cast<unsigned char>(qGray(image.color(0)) < 128 ? 0 : 255),
                                        static_cast<unsigned char>(qGray(image.color(1)) < 128 ? 0 : 255)};
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const uchar* line = image.constScanLine(y);
            unsigned char* to = rowOf(y);
            for (int x = inside.left(); x <= inside.right(); ++x)
                *to++ = value[(line[x >> 3] >> (7 - (x & 7))) & 1];
        }
        return dots;
    }
    const QImage gray = image.copy(inside).convertToFormat(QImage::Format_Grayscale8);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar* from = gray.constScanLine(y - inside.top());
        unsigned char* to = rowOf(y);
        for (int x = 0; x < inside.width(); ++x)
            to[x] = from[x] < 128 ? 0 : 255;
    }
    return dots;
}

// The same dots with rows and columns swapped.
std::vector<unsigned char> swapped(const std::vector<unsigned char>& dots, int width, int height) {
    std::vector<unsigned char> turned(dots.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            turned[static_cast<size_t>(x) * height + y] = dots[static_cast<size_t>(y) * width + x];
    return turned;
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
                            read.isEmpty() ? QString()
                                           : texts::barcodeReadAs.arg(read.join(QStringLiteral(" og "))));
}

} // namespace

QStringList readCode39(const QImage& image, const QRect& box, bool barsUpright) {
    if (box.isEmpty())
        return {};
    // The scan lines run along rows: bars lying on their side are stood up.
    std::vector<unsigned char> dots = dotsIn(image, box);
    if (!barsUpright)
        dots = swapped(dots, box.width(), box.height());
    const int width = barsUpright ? box.width() : box.height();
    const int height = barsUpright ? box.height() : box.width();

    const std::unique_ptr<zbar_image_t, ImageDeleter> zimage(zbar_image_create());
    zbar_image_set_format(zimage.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage.get(), static_cast<unsigned>(width), static_cast<unsigned>(height));
    zbar_image_set_data(zimage.get(), dots.data(), dots.size(), nullptr);
    QStringList values;
    if (zbar_scan_image(scanner(), zimage.get()) <= 0)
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
    // Only each symbol's box is drawn: the rest of the label is neither drawn nor read.
    for (const PlacedBarcode& barcode : barcodes) {
        const QRect box = inPixels(symbolWithQuietZone(layout, barcode), readBackDpi).toAlignedRect();
        const QImage drawn = renderLabelImagePart(layout, readBackDpi, labelPrinterDpi, box);
        expectValue(layout, barcode, readCode39(drawn, QRect(QPoint(0, 0), box.size())));
    }
}

} // namespace etiketpost::labels
