#pragma once

#include "data/CustomerLabelProfile.h"
#include "engine/CopyLabelRecord.h"
#include "engine/LabelsInFlight.h"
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
class Scan;
struct LabelRule;

// What PrepareCopy did to the copy.
struct PreparedCopy {
    QString id;
    QString materialNumber; // as the copy holds it afterwards; empty when there is no such copy
    bool labelled = false;  // the print system took its label; the copy counts once the label is out
};

// Turns one copy into a finished library item: its material number, the label its library has
// chosen, the RFID tag and the reminders. Keeps nothing between copies; the label reports keep what
// the last fill set, and every fill sets again what it varies.
class CopyPreparationEngine {
public:
    CopyPreparationEngine(data::TDM& dm, Operator& op, Station& station, const data::Clock& clock,
                          rfid::ReaderPlugin& reader, labels::LabelReports& reports,
                          labels::LabelPrintTarget& printTarget, const LabelFollowSettings& follow);

    // Numbers, labels and (with "RFID labels" ticked) tags one copy of the scan. With a customer number
    // the copy is read without its order and labelled for that customer. A copy that gets no number, or
    // that another station has claimed, gets no label. The copy is stamped as prepared once its label has
    // printed and its tag, if it has one, is written (at the scan's finish, or when the print system
    // reports it later); a refused or failed label, or a tag given up, leaves it numbered and unstamped,
    // to be finished by the next scan. A copy whose label still waits in its printer's queue gets no second
    // label unless the operator cancels the first, and one whose label is out gets none: it waits for its
    // stamp. Database and print errors end it.
    PreparedCopy PrepareCopy(Scan& scan, const QString& copyId, const QString& scannedCode,
                             bool useCustomerTitleInfo, const QString& customerNo);
    // Fills and prints the layout of the first rule that takes the type, writes the tag where the rule
    // says so, and runs the classification-mark reminders. False when no rule takes the type. The
    // label is followed as printed under the scanned code.
    bool PrintCopyLabel(Scan& scan, const QString& type, const CopyLabelRecord& record,
                        const data::CustomerLabelProfile& profile, const LabelOptions& options,
                        bool useCustomerTitleInfo, const QString& scannedCode);

    MaterialNumberAssignment& materialNumbers() { return numbers_; }
    RfidTagWriter& tagWriter() { return tags_; }
    LabelsInFlight& labelsInFlight() { return inFlight_; }

private:
    // Whether the copy is to get a label now: not while one waits in a queue, unless the operator cancels
    // it; none when its label is out and only its stamp is to come; only its tag, when its label is out
    // but its tag was given up, unless the operator asks for the label again.
    bool labelWanted(const CopyLabelRecord& record, const LabelRule* rule,
                     const data::CustomerLabelProfile& profile, const LabelOptions& options);
    void writeTag(const CopyLabelRecord& record);

    data::TDM& dm_;
    Operator& operator_;
    Station& station_;
    const data::Clock& clock_;
    labels::LabelReports& reports_;
    labels::LabelPrintTarget& printTarget_;
    MaterialNumberAssignment numbers_;
    RfidTagWriter tags_;
    LabelsInFlight inFlight_;
};

} // namespace etiketpost::engine
