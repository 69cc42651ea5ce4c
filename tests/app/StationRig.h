#pragma once

#include "CapturingPrintTarget.h"
#include "JournalFolder.h"
#include "MainWindowParts.h"
#include "StationFakes.h"
#include "TestOrderDatabase.h"
#include "data/TDM.h"
#include "engine/CopyPreparationEngine.h"
#include "labels/print/SystemLabelPrintTarget.h"
#include "rfid/ReaderPlugin.h"

#include <QStringList>
#include <QTemporaryDir>

// An operator who also counts the customer-number prompts.
class CountingOperator : public FakeOperator {
public:
    QString askCustomerNumber() override {
        ++customerPrompts;
        return FakeOperator::askCustomerNumber();
    }
    int customerPrompts = 0;
};

// How a station rig differs from the plain one.
struct StationRigSetup {
    QStringList arguments{};
    QString serverSocket{};               // a server of the test's own instead of the test server
    bool printThroughPrintSystem = false; // labels to the print system instead of kept
    etiketpost::station::MailFileSettings mailFiles{}; // the mail-file splitter's files
    etiketpost::erp::ErpSettings erp{};                // the ERP of the spine jobs and the work-note import
    int timeoutSeconds = 0;     // the order database's connect and lock-wait time-outs (reads may take three
                                // times that); 0: the station's own
    int jobTimeoutSeconds = 20; // how long a label may wait in its queue before the operator is told
    int printServerTimeoutSeconds = 5; // how long one request to the print server may take
};

// The main window as the operator uses it, on a fresh test database of the main window's copies, with
// the simulated reader (RFID labels off), labels kept instead of printed, and the operator's boxes
// answered at once. Errors that reach the error box are collected.
class StationRig {
public:
    explicit StationRig(const QStringList& arguments = {});
    explicit StationRig(const StationRigSetup& setup);
    ~StationRig();

    // The scanner: types the code over the scan field's selected text and ends with Enter.
    void scan(const QString& code);
    void type(const QString& text);
    void click(const char* button);
    template <typename T> T* control(const char* name) const {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    bool searchAndPrintButtonsEnabled() const;

    // "materialenr|vksbarcode|stamped" or "...|unstamped" of the copy.
    QString copyState(int id) const;
    // The material number on each label printed so far, in order.
    QStringList printedNumbers() const;
    void writeReaderFile(const QString& name, const QByteArray& content);

    TestOrderDatabase db;
    etiketpost::data::TDM dm;
    QTemporaryDir readerFolder;
    etiketpost::rfid::ReaderPlugin reader{QStringLiteral(ETIKETPOST_BIN_DIR "/tvplugin")};
    CountingOperator op;
    FakeClock clock{QDateTime(QDate(2019, 5, 22), QTime(10, 0))};
    CapturingPrintTarget printed;
    etiketpost::labels::SystemLabelPrintTarget printSystem;
    JournalFolder journal;
    etiketpost::labels::LabelReports reports;
    MainWindowParts parts;
    etiketpost::app::TfAutoModt& window;
    etiketpost::engine::CopyPreparationEngine& engine;
    etiketpost::spine::SpineJobsSession& spineJobs;
    etiketpost::spine::TfAutoRyg& spine;
    QStringList errors;
};
