#pragma once

#include <QString>
#include <functional>

namespace etiketpost::labels {

// A label handed to the print system: the printer and the job it became there.
struct LabelPrintJob {
    QString printer;
    int id = 0; // the print system's job id; 0 when the label counts as out once it is handed over

    // Whether the print system can tell later how the job ended.
    bool followed() const { return id > 0; }
    bool operator==(const LabelPrintJob&) const = default;
};

// Runs once the print system has made the job and before the label's document is sent to it; what it
// raises cancels the job, and the label is not printed.
using BeforeDocumentSent = std::function<void(const LabelPrintJob&)>;

} // namespace etiketpost::labels
