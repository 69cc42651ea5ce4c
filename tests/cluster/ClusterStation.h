#pragma once

#include "CapturingPrintTarget.h"
#include "JournalFolder.h"
#include "StationFakes.h"
#include "data/OrderDatabaseSettings.h"
#include "data/TDM.h"
#include "labels/layout/LabelReports.h"
#include "rfid/ReaderPlugin.h"
#include "spine/SpineJobsSession.h"
#include "station/StationSession.h"

#include <QStringList>

// A station's session without a window on the cluster, opened, labelling into a capturing print target.
class ClusterStation {
public:
    explicit ClusterStation(const etiketpost::data::OrderDatabaseSettings& settings);

    // Scans the code as the operator does, and returns the boxes it gave: the messages, and the error
    // that ended the command, which the window shows in its error box.
    QStringList scan(const QString& code);
    // The station idle for that long, its timers running (stamps tried again, queues followed); the boxes
    // it gave meanwhile.
    QStringList idle(int milliseconds);

    etiketpost::data::TDM dm;
    FakeOperator op;
    FakeClock clock{QDateTime(QDate(2019, 5, 22), QTime(10, 0))};
    etiketpost::rfid::ReaderPlugin reader{QStringLiteral("tvplugin")}; // never loaded: RFID labels are off
    etiketpost::labels::LabelReports reports;
    CapturingPrintTarget printed;
    JournalFolder journal;
    etiketpost::spine::SpineJobsSession spineJobs;
    etiketpost::station::StationSession session;
};
