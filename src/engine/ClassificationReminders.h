#pragma once

#include <QString>

namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data

namespace etiketpost::engine {

class Operator;
class Station;
struct CopyLabelRecord;

// After every label: copies of the "dorir" library with a classification mark need an extra mark
// mounted. Books raise the alarm, which waits for the operator; books and school copies show the
// "Husk klassemærke" note until the next copy.
void runClassificationReminders(const QString& type, const CopyLabelRecord& record, data::TDM& dm,
                                Operator& op, Station& station);

} // namespace etiketpost::engine
