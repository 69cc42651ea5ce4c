#pragma once

#include "CapturingPrintTarget.h"
#include "JournalFolder.h"
#include "StationFakes.h"
#include "TestOrderDatabase.h"
#include "data/TDM.h"
#include "engine/CopyPreparationEngine.h"
#include "labels/layout/LabelReports.h"
#include "rfid/ReaderPlugin.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// The copy prepared by the engine in a scan of its own, finished, as a reprint of one copy prepares it.
etiketpost::engine::PreparedCopy prepareInScanOfItsOwn(etiketpost::engine::CopyPreparationEngine& engine,
                                                       const QString& copyId, const QString& scannedCode = {},
                                                       bool useCustomerTitleInfo = false,
                                                       const QString& customerNo = {});

// The engine on the test server's copies, with the simulated reader in a state folder of its own, a
// capturing print target and a clock that stands on 22 May 2019.
class EngineRig {
public:
    explicit EngineRig(const QDateTime& start = QDateTime(QDate(2019, 5, 22), QTime(10, 0)));
    ~EngineRig();

    // The copy prepared in a scan of its own, finished.
    etiketpost::engine::PreparedCopy prepare(int copyId, const QString& customerNo = {},
                                             bool useCustomerTitleInfo = false,
                                             const QString& scannedCode = {});

    // The simulated reader's state files and log.
    void putReaderFile(const QString& name, const QByteArray& content);
    void removeReaderFile(const QString& name);
    bool readerFileExists(const QString& name) const;
    // The copy's prepared stamp is set; its material number.
    bool counted(const QString& copyId) const;
    QString materialNumberOf(const QString& copyId) const;
    QList<QByteArray> readerLog() const;
    QList<QByteArray> readerLogOf(const QByteArray& function) const;

    TestOrderDatabase db{{QStringLiteral("engine-copies.sql")}};
    etiketpost::data::TDM dm{db.settings()};
    FakeOperator op;
    FakeStation station;
    FakeClock clock;
    QTemporaryDir readerFolder;
    etiketpost::rfid::ReaderPlugin reader{QStringLiteral(ETIKETPOST_BIN_DIR "/tvplugin")};
    etiketpost::labels::LabelReports reports;
    CapturingPrintTarget printed;
    JournalFolder journal;
    etiketpost::engine::CopyPreparationEngine engine{dm,     op,      station, clock,
                                                     reader, reports, printed, journal.follow()};
};
