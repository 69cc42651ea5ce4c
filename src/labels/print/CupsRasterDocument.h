#pragma once

#include <QImage>
#include <QSizeF>

namespace etiketpost::labels {

struct CupsLabelFormat;

// The MIME type of the document a raster queue is given.
const char* rasterDocumentFormat(const CupsLabelFormat& format);

// Writes the label's dots (renderPrinterRaster) as the document of the job being sent on the default
// connection, one page of the stock's size in the raster the queue's driver reads. False when the print
// system stopped taking it.
bool sendRasterDocument(const QImage& dots, const QSizeF& stockMm, const CupsLabelFormat& format);

} // namespace etiketpost::labels
