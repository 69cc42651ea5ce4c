#pragma once

#include "LabelLayout.h"
#include "LabelPrintTarget.h"

#include <QByteArray>
#include <QImage>
#include <functional>
#include <vector>

// Keeps a copy of every label as it was printed, to be looked at or rendered afterwards.
class CapturingPrintTarget : public LabelPrintTarget {
public:
    void print(LabelLayout& layout) override;

    // Runs before a label is kept; it may throw a LabelError, as a printer that refuses the label does.
    std::function<void(const LabelLayout&)> onPrint;
    std::vector<LabelLayout> printed;

    const LabelLayout& last() const;
    // The last label as a label printer prints it, at that resolution, and as the PDF of its page.
    QImage lastImage(double dpi = 203) const;
    QByteArray lastPdf() const;
};
