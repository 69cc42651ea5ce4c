#pragma once

#include "labels/layout/LabelLayout.h"
#include "labels/print/LabelPrintTarget.h"

#include <QByteArray>
#include <QImage>
#include <functional>
#include <vector>

// Keeps a copy of every label as it was printed, to be looked at or rendered afterwards.
class CapturingPrintTarget : public etiketpost::labels::LabelPrintTarget {
public:
    // Keeps the label as a job that is out at once.
    etiketpost::labels::LabelPrintJob
    print(etiketpost::labels::LabelLayout& layout,
          const etiketpost::labels::BeforeDocumentSent& beforeSent = {},
          etiketpost::labels::QueueStateOncePerScan* queues = nullptr) override;

    // Runs before a label is kept; it may throw a LabelError, as a printer that refuses the label does.
    std::function<void(const etiketpost::labels::LabelLayout&)> onPrint;
    std::vector<etiketpost::labels::LabelLayout> printed;

    const etiketpost::labels::LabelLayout& last() const;
    // The last label as a label printer prints it, at that resolution, and as the PDF of its page.
    QImage lastImage(double dpi = 203) const;
    QByteArray lastPdf() const;
};
