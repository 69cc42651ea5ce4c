#include "labels/print/CupsRasterDocument.h"

#include "labels/print/CupsLabelFormat.h"

#include <QByteArray>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace etiketpost::labels {

namespace {

constexpr double pointsPerMm = 72 / 25.4;

struct RasterDeleter {
    void operator()(cups_raster_t* raster) const { cupsRasterClose(raster); }
};

ssize_t writeToBytes(void* document, unsigned char* buffer, size_t length) {
    static_cast<QByteArray*>(document)->append(reinterpret_cast<const char*>(buffer), qsizetype(length));
    return static_cast<ssize_t>(length);
}

// The driver's page with the label's size and dots: one bit of black a dot, no margins.
cups_page_header2_t labelPage(const CupsLabelFormat& format, const QImage& dots, const QSizeF& stockMm) {
    cups_page_header2_t page = format.page;
    const double width = stockMm.width() * pointsPerMm;
    const double length = stockMm.height() * pointsPerMm;
    page.PageSize[0] = static_cast<unsigned>(std::lround(width));
    page.PageSize[1] = static_cast<unsigned>(std::lround(length));
    page.cupsPageSize[0] = static_cast<float>(width);
    page.cupsPageSize[1] = static_cast<float>(length);
    page.ImagingBoundingBox[0] = page.ImagingBoundingBox[1] = 0;
    page.ImagingBoundingBox[2] = page.PageSize[0];
    page.ImagingBoundingBox[3] = page.PageSize[1];
    page.cupsImagingBBox[0] = page.cupsImagingBBox[1] = 0;
    page.cupsImagingBBox[2] = page.cupsPageSize[0];
    page.cupsImagingBBox[3] = page.cupsPageSize[1];
    page.Margins[0] = page.Margins[1] = 0;
    page.HWResolution[0] = page.HWResolution[1] = static_cast<unsigned>(format.dpi());
    page.cupsWidth = static_cast<unsigned>(dots.width());
    page.cupsHeight = static_cast<unsigned>(dots.height());
    page.cupsBitsPerColor = 1;
    page.cupsBitsPerPixel = 1;
    page.cupsBytesPerLine = (page.cupsWidth + 7) / 8;
    page.cupsColorOrder = CUPS_ORDER_CHUNKED;
    page.cupsColorSpace = CUPS_CSPACE_K;
    page.cupsNumColors = 1;
    page.NumCopies = 1;
    page.Orientation = CUPS_ORIENT_0;
    std::snprintf(page.cupsPageSizeName, sizeof page.cupsPageSizeName, "Custom.%gx%gmm", stockMm.width(),
                  stockMm.height());
    return page;
}

} // namespace

const char* rasterDocumentFormat(const CupsLabelFormat& format) {
    return format.kind == CupsLabelFormat::Kind::PwgRaster ? "image/pwg-raster"
                                                           : "application/vnd.cups-raster";
}

QByteArray rasterDocument(const QImage& dots, const QSizeF& stockMm, const CupsLabelFormat& format) {
    const cups_mode_t mode = format.kind == CupsLabelFormat::Kind::PwgRaster ? CUPS_RASTER_WRITE_PWG
                                                                             : CUPS_RASTER_WRITE_COMPRESSED;
    QByteArray document;
    std::unique_ptr<cups_raster_t, RasterDeleter> raster(cupsRasterOpenIO(writeToBytes, &document, mode));
    cups_page_header2_t page = labelPage(format, dots, stockMm);
    if (!raster || !cupsRasterWriteHeader2(raster.get(), &page))
        return {};
    // A row's bits past the label's width stay white: the driver prints whole bytes.
    const int spareBits = static_cast<int>(page.cupsBytesPerLine * 8 - page.cupsWidth);
    const auto lastByteMask = static_cast<unsigned char>(0xFF << spareBits);
    QByteArray row(static_cast<qsizetype>(page.cupsBytesPerLine), '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(row.data());
    for (int y = 0; y < dots.height(); ++y) {
        std::memcpy(bytes, dots.constScanLine(y), page.cupsBytesPerLine);
        bytes[page.cupsBytesPerLine - 1] &= lastByteMask;
        if (cupsRasterWritePixels(raster.get(), bytes, page.cupsBytesPerLine) != page.cupsBytesPerLine)
            return {};
    }
    raster.reset(); // the last compressed rows are written as it closes
    return document;
}

} // namespace etiketpost::labels
