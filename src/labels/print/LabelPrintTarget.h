#pragma once

#include "labels/print/LabelPrintJob.h"

namespace etiketpost::labels {

class LabelLayout;
class QueueStateOncePerScan;

// Where a filled label goes. The station hands it to the print system; tests keep what was printed.
class LabelPrintTarget {
public:
    virtual ~LabelPrintTarget() = default;
    // Prints one label as the layout now stands and returns the job it became; a label that cannot be
    // printed raises a LabelError. `beforeSent` runs with the job as it will be known before the label
    // goes to the print system. With a scan's queue answers, each queue is asked once in the scan.
    virtual LabelPrintJob print(LabelLayout& layout, const BeforeDocumentSent& beforeSent = {},
                                QueueStateOncePerScan* queues = nullptr) = 0;
};

} // namespace etiketpost::labels
