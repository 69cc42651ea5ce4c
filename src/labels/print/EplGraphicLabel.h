#pragma once

#include <QByteArray>
#include <QImage>

namespace etiketpost::labels {

// The label's dots (renderPrinterRaster: QImage::Format_Mono, colour 1 black) as one EPL2 label: its
// width (q) and length (Q) are the raster's, and the dots go as one GW graphic, whose 0 bits print.
QByteArray eplLabel(const QImage& dots);

} // namespace etiketpost::labels
