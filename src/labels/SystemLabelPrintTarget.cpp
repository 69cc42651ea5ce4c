#include "labels/SystemLabelPrintTarget.h"

#include "labels/LabelPrinter.h"

namespace etiketpost::labels {

void SystemLabelPrintTarget::print(LabelLayout& layout) {
    printLabel(layout);
}

} // namespace etiketpost::labels
