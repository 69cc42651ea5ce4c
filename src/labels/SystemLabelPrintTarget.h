#pragma once

#include "labels/LabelPrintTarget.h"

namespace etiketpost::labels {

// The print system: each label is a print job of its own on the printer chosen for its label kind.
class SystemLabelPrintTarget : public LabelPrintTarget {
public:
    LabelPrintJob print(LabelLayout& layout, const BeforeDocumentSent& beforeSent = {}) override;
};

} // namespace etiketpost::labels
