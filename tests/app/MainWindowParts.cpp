#include "MainWindowParts.h"

using namespace etiketpost;

MainWindowParts::MainWindowParts(data::TDM& dm, engine::Operator& op, labels::LabelReports& reports,
                                 labels::LabelPrintTarget& printTarget, const data::Clock& clock,
                                 rfid::ReaderPlugin& reader, const app::CommandLineSwitches& switches,
                                 const station::StationConfig& config)
    : spineJobs(dm, config.erp, reports, printTarget, clock), spineWindow(spineJobs),
      session({dm, op, clock, reader, reports, printTarget, spineJobs}, config, switches.showLookupStatement),
      window(session, spineWindow, printerDialog, switches) {}
