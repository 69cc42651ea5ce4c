#pragma once

#include "CopyLabelRecord.h"
#include "CustomerLabelProfile.h"
#include "MaterialNumberAssignment.h"
#include "RfidTagWriter.h"
#include "Station.h"

#include <QString>

class Clock;
class LabelPrintTarget;
class LabelReports;
class Operator;
class ReaderPlugin;
class TDM;

// Turns one copy into a finished library item: its material number, the label its library has
// chosen, the RFID tag and the reminders. Keeps nothing between copies; the label reports keep what
// the last fill set, and every fill sets again what it varies.
class CopyPreparationEngine {
public:
    CopyPreparationEngine(TDM& dm, Operator& op, Station& station, const Clock& clock, ReaderPlugin& reader,
                          LabelReports& reports, LabelPrintTarget& printTarget);

    // Numbers, labels and (with "RFID labels" ticked) tags one copy. With a customer number the copy
    // is read without its order and labelled for that customer. A copy that gets no number, or that
    // another station has claimed, gets no label. The copy is stamped as prepared once the print
    // system has taken its label; a refused label leaves it numbered and unstamped, to be finished
    // by the next scan. Database and print errors end it.
    void PrepareCopy(const QString& copyId, const QString& scannedCode, bool useCustomerTitleInfo,
                     const QString& customerNo);
    // Fills and prints the layout of the first rule that takes the type, writes the tag where the rule
    // says so, and runs the classification-mark reminders. False when no rule takes the type.
    bool PrintCopyLabel(const QString& type, const CopyLabelRecord& record,
                        const CustomerLabelProfile& profile, const LabelOptions& options,
                        bool useCustomerTitleInfo);

    MaterialNumberAssignment& materialNumbers() { return numbers_; }
    RfidTagWriter& tagWriter() { return tags_; }

private:
    TDM& dm_;
    Operator& operator_;
    Station& station_;
    const Clock& clock_;
    LabelReports& reports_;
    LabelPrintTarget& printTarget_;
    MaterialNumberAssignment numbers_;
    RfidTagWriter tags_;
};
