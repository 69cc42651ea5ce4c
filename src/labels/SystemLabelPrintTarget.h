#pragma once

#include "labels/LabelPrintTarget.h"

namespace etiketpost::labels {

// The print system: each label is a print job of its own on the printer chosen for its label kind.
class SystemLabelPrintTarget : public LabelPrintTarget {
public:
    void print(LabelLayout& layout) override;
};

} // namespace etiketpost::labels
