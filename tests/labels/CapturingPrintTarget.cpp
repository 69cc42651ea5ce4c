#include "CapturingPrintTarget.h"

#include "OutputTools.h"
#include "labels/LabelOutput.h"

#include <stdexcept>

using namespace etiketpost;

void CapturingPrintTarget::print(labels::LabelLayout& layout) {
    if (onPrint)
        onPrint(layout);
    printed.push_back(layout);
}

const labels::LabelLayout& CapturingPrintTarget::last() const {
    if (printed.empty())
        throw std::logic_error("no label was printed");
    return printed.back();
}

QImage CapturingPrintTarget::lastImage(double dpi) const {
    return labels::renderLabelImage(last(), dpi);
}

QByteArray CapturingPrintTarget::lastPdf() const {
    return renderLabelPdf(last());
}
