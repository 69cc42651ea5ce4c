/*
 * Stores each printed layout in order and renders the last one on demand, with last() as the one
 * place that checks there is a label.
 */
#include "CapturingPrintTarget.h"

#include "LabelOutput.h"

#include <stdexcept>

void CapturingPrintTarget::print(LabelLayout& layout) {
    if (onPrint)
        onPrint(layout);
    printed.push_back(layout);
}

const LabelLayout& CapturingPrintTarget::last() const {
    // Calling back() on an empty vector is undefined, so a missing label becomes an exception.
    if (printed.empty())
        throw std::logic_error("no label was printed");
    return printed.back();
}

QImage CapturingPrintTarget::lastImage(double dpi) const {
    return renderLabelImage(last(), dpi);
}

QByteArray CapturingPrintTarget::lastPdf() const {
    return renderLabelPdf(last());
}
