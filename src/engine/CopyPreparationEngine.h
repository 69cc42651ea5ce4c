#pragma once

#include "engine/CopyLabelRecord.h"
#include "engine/CustomerLabelProfile.h"
#include "engine/MaterialNumberAssignment.h"
#include "engine/RfidTagWriter.h"
#include "engine/Station.h"

#include <QString>

namespace etiketpost::data {
class Clock;
class TDM;
} // namespace etiketpost::data
namespace etiketpost::labels {
class LabelPrintTarget;
class LabelReports;
} // namespace etiketpost::labels
namespace etiketpost::rfid {
class ReaderPlugin;
} // namespace etiketpost::rfid

namespace etiketpost::engine {

class Operator;

// What PrepareCopy did to the copy.
struct PreparedCopy {
    QString id;
    QString materialNumber; // as the copy holds it afterwards; empty when there is no such copy
    bool labelled = false;  // the print system took its label, and the copy counts as prepared
};

// Turns one copy into a finished library item: its material number, the label its library has
// chosen, the RFID tag and the reminders. Keeps nothing between copies; the label reports keep what
// the last fill set, and every fill sets again what it varies.
class CopyPreparationEngine {
public:
    CopyPreparationEngine(data::TDM& dm, Operator& op, Station& station, const data::Clock& clock,
                          rfid::ReaderPlugin& reader, labels::LabelReports& reports,
                          labels::LabelPrintTarget& printTarget);

    // Numbers, labels and (with "RFID labels" ticked) tags one copy. With a customer number the copy
    // is read without its order and labelled for that customer. A copy that gets no number, or that
    // another station has claimed, gets no label. The copy is stamped as prepared once the print
    // system has taken its label; a refused label leaves it numbered and unstamped, to be finished
    // by the next scan. Database and print errors end it.
    PreparedCopy PrepareCopy(const QString& copyId, const QString& scannedCode, bool useCustomerTitleInfo,
                             const QString& customerNo);
    // Fills and prints the layout of the first rule that takes the type, writes the tag where the rule
    // says so, and runs the classification-mark reminders. False when no rule takes the type.
    bool PrintCopyLabel(const QString& type, const CopyLabelRecord& record,
                        const CustomerLabelProfile& profile, const LabelOptions& options,
                        bool useCustomerTitleInfo);

    MaterialNumberAssignment& materialNumbers() { return numbers_; }
    RfidTagWriter& tagWriter() { return tags_; }

private:
    data::TDM& dm_;
    Operator& operator_;
    Station& station_;
    const data::Clock& clock_;
    labels::LabelReports& reports_;
    labels::LabelPrintTarget& printTarget_;
    MaterialNumberAssignment numbers_;
    RfidTagWriter tags_;
};

} // namespace etiketpost::engine
