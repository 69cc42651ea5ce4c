#pragma once

#include "labels/print/LabelPrintTarget.h"
#include "labels/print/Printers.h"

namespace etiketpost::labels {

// The print system: each label is a print job of its own on the printer chosen for its label kind,
// without preview. Runs the before-print routine, then prints on the printer stored for the layout's
// label kind (the default printer when none is stored), on the layout's page and orientation, under
// the layout's job title. Whatever keeps the label from the printer raises a LabelError that says so:
// no printer at all, a stored printer that is no longer in the list, a label that cannot be drawn, or
// the print system refusing the job. It owns the printers it prints on.
class SystemLabelPrintTarget : public LabelPrintTarget {
public:
    enum class Route {
        OwnPrintSystem, // the platform's own printers: under CUPS its queues, followed to their end
        QtPrinter,      // Qt's printer, as to the Windows spooler: a job nobody follows
    };

    explicit SystemLabelPrintTarget(Route route = Route::OwnPrintSystem,
                                    const PrinterKindSettings& settings = {});

    LabelPrintJob print(LabelLayout& layout, const BeforeDocumentSent& beforeSent = {},
                        QueueStateOncePerScan* queues = nullptr) override;

    Printers& printers() { return printers_; }

private:
    Printers printers_;
};

} // namespace etiketpost::labels
