#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

namespace etiketpost::labels {

struct CupsLabelFormat;

// The MIME type of the document a raster queue is given.
const char* rasterDocumentFormat(const CupsLabelFormat& format);

// The label's dots (renderPrinterRaster) as a job's document: one page of the stock's size in the raster
// the queue's driver reads. Empty when the driver's page cannot be written.
QByteArray rasterDocument(const QImage& dots, const QSizeF& stockMm, const CupsLabelFormat& format);

} // namespace etiketpost::labels
