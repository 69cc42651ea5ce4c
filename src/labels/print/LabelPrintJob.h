#pragma once

#include <QString>
#include <functional>

namespace etiketpost::labels {

// A label handed to the print system: the printer and the job it became there.
struct LabelPrintJob {
    QString printer;
    int id = 0;   // the print system's job id, once it has answered
    QString name; // the job's name, given to it by the station and unique to the label: the job is
                  // known by it before the print system has given it an id

    // Whether the print system can tell later how the job ended; else the label counts as out once it
    // is handed over.
    bool followed() const { return id > 0 || !name.isEmpty(); }
    bool operator==(const LabelPrintJob&) const = default;
};

// Runs before the label's document goes to the print system, with the job as it will be known there;
// what it raises stops the label before the print system has it.
using BeforeDocumentSent = std::function<void(const LabelPrintJob&)>;

} // namespace etiketpost::labels
