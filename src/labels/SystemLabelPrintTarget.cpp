/*
 * Passes the layout and beforeSent on to printLabel and returns the resulting job.
 */
#include "labels/SystemLabelPrintTarget.h"

#include "labels/LabelPrinter.h"

namespace etiketpost::labels {

LabelPrintJob SystemLabelPrintTarget::print(LabelLayout& layout, const BeforeDocumentSent& beforeSent) {
    return printLabel(layout, beforeSent);
}

} // namespace etiketpost::labels
