#pragma once

#include "labels/render/BarcodeGeometry.h"

class QPainter;

namespace etiketpost::labels {

class LabelLayout;

// Draws one label on the painter's device, a printer, a PDF or an image alike: the page as laid out,
// white, with the detail band at the top-left margin corner, in millimetres converted at the device's
// resolution. Components print in their order, black on white without frames; bar codes print last,
// over the page, as the printers' resident bar-code fonts do, in whole dots of a printer of the given
// resolution, as are the lines' pens.
void renderLabel(const LabelLayout& layout, QPainter& painter, double printerDpi = labelPrinterDpi);

} // namespace etiketpost::labels
