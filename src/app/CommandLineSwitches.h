#pragma once

#include <QStringList>

namespace etiketpost::app {

// The station's command-line switches. Each is compared with a whole argument, exactly and
// case-sensitively, and only at the positions where it counts (arguments counted from 1 after the
// program's name).
struct CommandLineSwitches {
    bool useTestHost = false;         // "test" as argument 1
    bool review = false;              // "gs" as argument 1, 2 or 3: every copy gets the review label
    bool rfidAvailable = true;        // unless "norfid" is argument 1, 2 or 3
    bool showLookupStatement = false; // "debug" as argument 2: the goods-flow lookup is shown first

    // arguments without the program's name
    static CommandLineSwitches parse(const QStringList& arguments);
};

} // namespace etiketpost::app
