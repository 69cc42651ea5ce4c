#pragma once

#include "CapturingPrintTarget.h"
#include "ErpDemoDatabase.h"
#include "JournalFolder.h"
#include "StationFakes.h"
#include "TestOrderDatabase.h"
#include "data/TDM.h"
#include "engine/CopyPreparationEngine.h"
#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"
#include "labels/layout/LabelReports.h"
#include "rfid/ReaderPlugin.h"
#include "station/WorkNoteImport.h"

#include <QStringList>

// The work-note import on the ERP demo database (with extra ERP fixtures) and a fresh order database
// of the work notes' customers, RFID off, labels kept by a capturing print target.
class WorkNoteImportRig {
public:
    // On the test server, or on the server of that socket.
    explicit WorkNoteImportRig(const QStringList& erpFixtures = {}, const QString& serverSocket = {});

    void importWorkNote(const QString& scanFieldText) { import.importWorkNote(scanFieldText, false); }
    // The work note's copy rows as the server returns them, one tab-separated line per row.
    QString copyRows(const QString& condition) const;
    // The "Linie1" and "Materialenr" texts of every printed label, joined by "|".
    QStringList printedLabels() const;
    // What a failed import must leave as it was: every copy row, the number series, the labels printed.
    QString unchangedByAFailure() const;

    ErpDemoDatabase erpDemo;
    etiketpost::erp::ErpConnection erpConnection{erpDemo.settings()};
    etiketpost::erp::ErpQueries erp{erpConnection};
    TestOrderDatabase db;
    etiketpost::data::TDM dm{db.settings()};
    FakeOperator op;
    FakeStation station;
    FakeClock clock{QDateTime(QDate(2019, 5, 22), QTime(10, 0))};
    etiketpost::rfid::ReaderPlugin reader{
        QStringLiteral("tvplugin")}; // never loaded: RFID labels are not ticked
    etiketpost::labels::LabelReports reports;
    CapturingPrintTarget printed;
    JournalFolder journal;
    etiketpost::engine::CopyPreparationEngine engine{dm,     op,      station, clock,
                                                     reader, reports, printed, journal.follow()};
    etiketpost::station::WorkNoteImport import{dm, erp, engine, op, station};
};
