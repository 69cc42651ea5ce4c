#pragma once

#include <QString>

namespace etiketpost::engine {

class LabelContent;
class Operator;
class Station;

// After every label: copies of the "dorir" library with a classification mark need an extra mark
// mounted. Books raise the alarm, which waits for the operator; books and school copies show the
// "Husk klassemærke" note until the next copy.
// The copy and its title come from the label's content, whether a label was printed or not.
void runClassificationReminders(LabelContent& content, Operator& op, Station& station);

} // namespace etiketpost::engine
