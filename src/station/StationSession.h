#pragma once

#include "engine/CopyPreparationEngine.h"
#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"
#include "station/CopyCommands.h"
#include "station/CopyList.h"
#include "station/MailFileSplitter.h"
#include "station/OptionBoxes.h"
#include "station/RfidConsole.h"
#include "station/ScanDispatch.h"
#include "station/StationDisplays.h"
#include "station/WorkNoteImport.h"

#include <QObject>
#include <QString>

namespace etiketpost::spine {
class SpineJobsSession;
} // namespace etiketpost::spine

namespace etiketpost::station {

struct StationConfig;

// What the station's session works with, made once by the program before the session.
struct StationParts {
    data::TDM& dm;
    engine::Operator& op;
    const data::Clock& clock;
    rfid::ReaderPlugin& reader;
    labels::LabelReports& labelReports;
    labels::LabelPrintTarget& printTarget;
    spine::SpineJobsSession& spineJobs;
};

// The operator's station for the whole run, without a window: the option boxes as the window last
// wrote them, the displays the engine writes to, the engine with its labels in flight, the copy list,
// the searches and reprints, the scan dispatch, the work-note import on an ERP connection of its own
// (opened on first use), the operator's RFID commands and the mail-file splitter. The main window
// shows it and runs its commands; whatever it reports reaches the window by signals.
class StationSession : public QObject {
    Q_OBJECT
public:
    StationSession(const StationParts& parts, const StationConfig& config, bool showLookupStatement);

    // Start-up, once the window shows: the order database (on its test host when asked), then the
    // spine jobs. Throws DatabaseError when the order database cannot be reached.
    void open(bool onTestHost);
    // Loads the reader plug-in and initialises the reader, logging how it went.
    void initialiseReader();
    // Labels still in their queues when the station last stopped count their copies once they are out.
    void resumeLabelsInFlight();
    // The station is closing: a copy waiting for the reader's field gives up.
    void close();
    // Splits the mail file of the settings; the window follows by the signals below.
    void splitMailFile();

    OptionBoxes& optionBoxes() { return boxes_; }
    StationDisplays& displays() { return displays_; }
    engine::CopyPreparationEngine& engine() { return engine_; }
    CopyList& copies() { return copies_; }
    CopyCommands& commands() { return commands_; }
    ScanDispatch& dispatch() { return dispatch_; }
    WorkNoteImport& workNotes() { return workNotes_; }
    RfidConsole& rfidConsole() { return rfidConsole_; }

signals:
    // The mail file and the first message file are open: the split has begun.
    void mailFilesOpened();
    // The number of each message file after the first.
    void mailFileStarted(int fileNumber);

private:
    data::TDM& dm_;
    rfid::ReaderPlugin& reader_;
    spine::SpineJobsSession& spineJobs_;
    MailFileSettings mailFiles_;
    OptionBoxes boxes_;
    StationDisplays displays_;
    engine::CopyPreparationEngine engine_;
    erp::ErpConnection erp_;
    erp::ErpQueries erpQueries_;
    CopyList copies_;
    CopyCommands commands_;
    WorkNoteImport workNotes_;
    ScanDispatch dispatch_;
    RfidConsole rfidConsole_;
};

} // namespace etiketpost::station
