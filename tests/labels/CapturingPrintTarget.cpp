#include "CapturingPrintTarget.h"

#include "OutputTools.h"
#include "labels/render/LabelOutput.h"

#include <stdexcept>

using namespace etiketpost;

labels::LabelPrintJob CapturingPrintTarget::print(labels::LabelLayout& layout,
                                                  const labels::BeforeDocumentSent& beforeSent,
                                                  labels::QueueStateOncePerScan*) {
    if (onPrint)
        onPrint(layout);
    const labels::LabelPrintJob job;
    if (beforeSent)
        beforeSent(job);
    printed.push_back(layout);
    return job;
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
