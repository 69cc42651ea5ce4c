#pragma once

#include "engine/Station.h"

namespace etiketpost::station {

// The option boxes that steer the commands, read when a command needs them.
struct CommandOptions {
    bool useCustomerTitleInfo = false; // "Brug titelinfo fra kunden"
    bool pauseBetweenLabels = false;   // "Pause mellem labels"
    bool makeSpineJobs = false;        // "Dan ryglinier": the sales-order search adds spine jobs
};

// Every option box of the main window as it now stands. The window writes them as soon as one
// changes; the station's flows and the engine read them when they need them.
struct OptionBoxes {
    engine::LabelOptions label;
    CommandOptions command;
};

} // namespace etiketpost::station
