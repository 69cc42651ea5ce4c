/*
 * Prints a label by handing the caller's layout to printLabel.
 */
#include "SystemLabelPrintTarget.h"

#include "LabelPrinter.h"

void SystemLabelPrintTarget::print(LabelLayout& layout) {
    printLabel(layout);
}
