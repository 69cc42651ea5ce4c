#pragma once

#include <QByteArray>
#include <QImage>

namespace etiketpost::labels {

// The label's dots (renderPrinterRaster: QImage::Format_Mono, colour 1 black) as one ZPL format that
// prints them as they are: its print width and label length are the raster's, and the dots go as one
// ^GFA graphic field in ZPL's compressed hex, so that the printer draws nothing of its own.
QByteArray zplLabelFormat(const QImage& dots);

} // namespace etiketpost::labels
