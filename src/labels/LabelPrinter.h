#pragma once

#include "labels/LabelPrintJob.h"

#include <QString>

namespace etiketpost::labels {

class LabelLayout;

// Prints one label as a print job of its own, without preview: runs the before-print routine, then
// prints on the printer stored for the layout's label kind (the default printer when none is stored),
// on the layout's page and orientation, under the layout's job title.
// Whatever keeps the label from the printer raises a LabelError that says so: no printer at all, a
// stored printer that is no longer in the list, a label that cannot be drawn, or the print system
// refusing the job. Returns the job the label became; `beforeSent` runs between its making and its
// document.
LabelPrintJob printLabel(LabelLayout& layout, const BeforeDocumentSent& beforeSent = {});

} // namespace etiketpost::labels
