#pragma once

#include "labels/print/LabelPrintJob.h"

#include <QString>

namespace etiketpost::labels {

class LabelLayout;
class QueueStateOncePerScan;

// Hands the label, as the layout now stands, to the print system as one job of its own on the named
// printer, under the layout's job title (under CUPS with a number of the label's own after it), on the
// layout's page and orientation. Raises a LabelError naming the printer when the job does not reach it:
// a printer that is gone, one that cannot print, or the print system refusing the job. Under CUPS
// through libcups, elsewhere through Qt's printer. Returns the job: under CUPS with the print system's
// id, to follow it by, and the name the station gave it; `beforeSent` runs with the job as named,
// before its request goes. Through Qt's printer the job has neither. A scan's queue answers, when given,
// spare asking a queue again within the scan.
LabelPrintJob submitLabelJob(const QString& printerName, const LabelLayout& layout,
                             const BeforeDocumentSent& beforeSent, QueueStateOncePerScan* queues);

// The same through Qt's printer, the way labels go to the Windows spooler. Built everywhere, so that
// the code Windows runs is compiled and tested on the print system at hand. The spooler gives no job
// id: `beforeSent` runs with id 0 before the label is drawn.
void submitLabelJobThroughQtPrinter(const QString& printerName, const LabelLayout& layout,
                                    const BeforeDocumentSent& beforeSent = {});

} // namespace etiketpost::labels
