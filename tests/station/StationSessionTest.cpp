#include "station/StationSession.h"
#include "CapturingPrintTarget.h"
#include "JournalFolder.h"
#include "StationFakes.h"
#include "TestOrderDatabase.h"
#include "data/TDM.h"
#include "labels/layout/LabelReports.h"
#include "rfid/ReaderPlugin.h"
#include "spine/SpineJobsSession.h"
#include "station/StationConfig.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace etiketpost;

// The station's session without a window: what a scan does, and what it reports by its signals.

namespace {

class StationSessionTest : public ::testing::Test {
protected:
    static station::StationConfig configWith(const JournalFolder& journal) {
        station::StationConfig config;
        config.labelFollow = journal.follow();
        return config;
    }

    TestOrderDatabase db{{QStringLiteral("main-window-copies.sql")}};
    data::TDM dm{db.settings()};
    FakeOperator op;
    FakeClock clock{QDateTime(QDate(2019, 5, 22), QTime(10, 0))};
    rfid::ReaderPlugin reader{QStringLiteral("tvplugin")}; // never loaded: RFID labels are off
    labels::LabelReports reports;
    CapturingPrintTarget printed;
    JournalFolder journal;
    spine::SpineJobsSession spineJobs{dm, erp::ErpSettings{}, reports, printed, clock};
    station::StationSession session{
        {dm, op, clock, reader, reports, printed, spineJobs}, configWith(journal), false};
};

TEST_F(StationSessionTest, AGoodsFlowScanLabelsItsCopiesAndTellsTheNumbersLeft) {
    session.open(false);
    QSignalSpy remaining(&session.displays(), &station::StationDisplays::remainingNumbersShown);

    session.dispatch().dispatchScan(QStringLiteral("I000000011"));

    EXPECT_EQ(printed.printed.size(), 2u);
    EXPECT_EQ(session.copies().size(), 2);
    ASSERT_FALSE(remaining.isEmpty());
    EXPECT_EQ(remaining.last().at(0).toString(), QStringLiteral("499998 numre tilbage"));
    EXPECT_TRUE(op.messages.isEmpty()) << op.messages.join(u'\n').toStdString();
}

TEST_F(StationSessionTest, WhatTheWindowShowsComesBySignals) {
    session.open(false);
    QSignalSpy completed(&session.dispatch(), &station::ScanDispatch::scanCompleted);
    QSignalSpy record(&session.commands(), &station::CopyCommands::bibliographicRecordReady);
    QSignalSpy titleText(&session.commands(), &station::CopyCommands::titleTextReady);

    session.dispatch().dispatchScan(QStringLiteral("123456789"));
    session.commands().showBibliographicRecord(QStringLiteral("11111111"));

    ASSERT_EQ(completed.size(), 1);
    EXPECT_EQ(completed[0][0].toString(), QStringLiteral("1234567892")) << "the number with its check digit";
    ASSERT_EQ(record.size(), 1);
    ASSERT_EQ(titleText.size(), 1);
    EXPECT_TRUE(titleText[0][0].toString().contains(QStringLiteral("Havets sang")));
}

} // namespace
