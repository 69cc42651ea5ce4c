#pragma once

#include "JournalFolder.h"
#include "app/CommandLineSwitches.h"
#include "app/TfAutoModt.h"
#include "labels/layout/LabelReports.h"
#include "labels/ui/TfPrintervalg.h"
#include "spine/SpineJobsSession.h"
#include "spine/ui/TfAutoRyg.h"
#include "station/StationConfig.h"
#include "station/StationSession.h"

namespace etiketpost::data {
class Clock;
class TDM;
} // namespace etiketpost::data
namespace etiketpost::engine {
class Operator;
} // namespace etiketpost::engine
namespace etiketpost::rfid {
class ReaderPlugin;
} // namespace etiketpost::rfid

// The main window with what it stands on, made as the program makes them: the spine jobs and their
// window, the printer dialog and the station's session, on the test's own order database, operator,
// label reports, print target, clock and reader. Nothing is opened or shown. A configuration that names
// no journal of labels in flight gets one in a folder of its own.
struct MainWindowParts {
    MainWindowParts(etiketpost::data::TDM& dm, etiketpost::engine::Operator& op,
                    etiketpost::labels::LabelReports& reports,
                    etiketpost::labels::LabelPrintTarget& printTarget, const etiketpost::data::Clock& clock,
                    etiketpost::rfid::ReaderPlugin& reader,
                    const etiketpost::app::CommandLineSwitches& switches,
                    const etiketpost::station::StationConfig& config = {});

    JournalFolder journal;
    etiketpost::spine::SpineJobsSession spineJobs;
    etiketpost::spine::TfAutoRyg spineWindow;
    etiketpost::labels::TfPrintervalg printerDialog;
    etiketpost::station::StationSession session;
    etiketpost::app::TfAutoModt window;
};
