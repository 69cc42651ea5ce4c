#pragma once

namespace etiketpost::labels {

class LabelLayout;

// Where a filled label goes. The station hands it to the print system; tests keep what was printed.
class LabelPrintTarget {
public:
    virtual ~LabelPrintTarget() = default;
    // Prints one label as the layout now stands; a label that cannot be printed raises a LabelError.
    virtual void print(LabelLayout& layout) = 0;
};

} // namespace etiketpost::labels
