#include "station/StationSession.h"

#include "data/TDM.h"
#include "spine/SpineJobsSession.h"
#include "station/ReaderStartup.h"
#include "station/StationConfig.h"

#include <QCoreApplication>

namespace etiketpost::station {

StationSession::StationSession(const StationParts& parts, const StationConfig& config,
                               bool showLookupStatement)
    : dm_(parts.dm), reader_(parts.reader), spineJobs_(parts.spineJobs), mailFiles_(config.mailFiles),
      displays_(boxes_), engine_(parts.dm, parts.op, displays_, parts.clock, parts.reader, parts.labelReports,
                                 parts.printTarget, config.labelFollow),
      erp_(config.erp), erpQueries_(erp_),
      commands_(parts.dm, engine_, parts.op, copies_, parts.spineJobs, boxes_),
      workNotes_(parts.dm, erpQueries_, engine_, parts.op, displays_),
      dispatch_(parts.dm, engine_, parts.op, copies_, commands_, workNotes_, boxes_, showLookupStatement),
      rfidConsole_(parts.reader, engine_.tagWriter(), displays_) {}

void StationSession::open(bool onTestHost) {
    const data::OrderDatabaseSettings& settings = dm_.settings();
    // The spine jobs are read when their window is first shown: the shared table can be long.
    dm_.ConnectOrderDatabase(onTestHost ? settings.testHost : settings.host);
}

void StationSession::initialiseReader() {
    for (const QString& line : station::initialiseReader(reader_))
        displays_.appendRfidLog(line);
}

void StationSession::resumeLabelsInFlight() {
    engine_.labelsInFlight().resume();
}

void StationSession::close() {
    engine_.tagWriter().stopWaiting();
}

void StationSession::splitMailFile() {
    station::splitMailFile(mailFiles_,
                           {.filesOpened = [this] { emit mailFilesOpened(); },
                            // The window keeps painting while the lines are copied.
                            .line = [] { QCoreApplication::processEvents(); },
                            .newFile = [this](int fileNumber) { emit mailFileStarted(fileNumber); }});
}

} // namespace etiketpost::station
