#include "MainWindowParts.h"

using namespace etiketpost;

namespace {

station::StationConfig withJournal(station::StationConfig config, const JournalFolder& journal) {
    if (config.labelFollow.journalPath.isEmpty())
        config.labelFollow.journalPath = journal.path();
    return config;
}

} // namespace

MainWindowParts::MainWindowParts(data::TDM& dm, engine::Operator& op, labels::LabelReports& reports,
                                 labels::LabelPrintTarget& printTarget, const data::Clock& clock,
                                 rfid::ReaderPlugin& reader, const app::CommandLineSwitches& switches,
                                 const station::StationConfig& config)
    : spineJobs(dm, config.erp, reports, printTarget, clock), spineWindow(spineJobs),
      session({dm, op, clock, reader, reports, printTarget, spineJobs}, withJournal(config, journal),
              switches.showLookupStatement),
      window(session, spineWindow, printerDialog, switches) {}
