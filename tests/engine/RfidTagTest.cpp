/*
 * Prepares copies and writes tags while files in the reader's folder decide its status codes, its
 * write delay and whether a tag lies in the field. Results are read from two logs: the reader's
 * own, with the calls it received, and the station's RFID log, with statuses and times in
 * milliseconds. Hooks on the printer and on the retry question change files or check them in the
 * middle of a run. The fixture turns RFID labels on, while the midnight test builds its own rig
 * because its clock has to start at a chosen moment.
 */
#include "EngineRig.h"
#include "engine/OperatorTexts.h"
#include "labels/layout/LabelError.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace etiketpost;

// Tag programming against the simulated reader plug-in, whose state folder the tests change while the
// engine runs.

namespace {

// Caption and text are joined by a bar, the form in which FakeOperator::askRetry keeps a question.
const QString retryQuestion =
    QStringLiteral("Fejl ved skrivning|Materialenummer IKKE skrevet korrekt i chip. Prøv igen ?");

// The write times the RFID log shows, in the order written.
QList<qint64> writeTimes(const QStringList& rfidLog) {
    // The part behind "Tid: " is read as a number, so "RFID skrevet - status: 0  Tid: 2004" gives
    // 2004. Other lines are passed over, and toLongLong would turn a time it cannot read into 0.
    QList<qint64> times;
    for (const QString& line : rfidLog)
        if (line.startsWith(QStringLiteral("RFID skrevet - status: ")))
            times << line.section(QStringLiteral("  Tid: "), 1).toLongLong();
    return times;
}

class RfidTags : public ::testing::Test {
protected:
    RfidTags() { rig.station.options.rfid = true; }

    EngineRig rig;
};

TEST_F(RfidTags, ATagLeftInTheFieldHoldsTheLabelBackUntilItIsTakenOut) {
    rig.putReaderFile("field", "E0040100AABBCCDD\n");
    bool fieldEmptyWhenPrinted = false;
    // The hook runs inside print(), so it sees the field as it is at the moment the label comes
    // out and not as it is after the whole call.
    rig.printed.onPrint = [&](const labels::LabelLayout&) {
        fieldEmptyWhenPrinted = !rig.readerFileExists("field");
    };
    // Taken out by a timer, which runs only because the window keeps its events going while it waits.
    QTimer::singleShot(300, [&] { rig.removeReaderFile("field"); });
    QElapsedTimer waited;
    waited.start();

    rig.prepare(106);

    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_TRUE(rig.station.rfidLog.contains(engine::texts::removeTag));
    EXPECT_GT(rig.op.fieldWaits, 0);
    ASSERT_EQ(rig.printed.printed.size(), 1u);
    EXPECT_TRUE(fieldEmptyWhenPrinted);
}

TEST_F(RfidTags, AStationClosingDuringTheWaitGivesTheCopyUp) {
    rig.putReaderFile("field", "E0040100AABBCCDD\n");
    // FakeOperator answers true while the raised count is below the limit, so with 3 it agrees to
    // two pauses and refuses the third.
    rig.op.fieldWaitLimit = 3;

    rig.prepare(106);

    EXPECT_EQ(rig.op.fieldWaits, 3);
    // The end of the wait is reported once even though the tag was never taken out.
    EXPECT_EQ(rig.op.fieldWaitsOver, 1);
    EXPECT_TRUE(rig.printed.printed.empty());
    EXPECT_EQ(rig.db.sql("SELECT klargjort IS NULL FROM eksemplar WHERE id = 106").trimmed(), "1")
        << "the copy given up is not counted";
    EXPECT_TRUE(rig.readerLogOf("gl_writetags").isEmpty());
}

TEST_F(RfidTags, AReaderThatCannotCountIsLoggedAndDoesNotHoldTheCopy) {
    // With a status in place of a count the engine goes on as if the field were empty: no request
    // to remove a tag, no pause, and the label is printed.
    rig.putReaderFile("tagcount_status", "-4");

    rig.prepare(106);

    EXPECT_TRUE(rig.station.rfidLog.contains(QStringLiteral("RFID optælling - status: -4")));
    EXPECT_FALSE(rig.station.rfidLog.contains(engine::texts::removeTag));
    EXPECT_EQ(rig.op.fieldWaits, 0);
    EXPECT_EQ(rig.printed.printed.size(), 1u);
}

TEST_F(RfidTags, EachWriteCarriesTheLibraryNumberAndTheMaterialNumber) {
    // Slow enough for the write to be accepted at once, as the empty list of retry questions
    // confirms below.
    rig.putReaderFile("write_delay_ms", "2000");

    rig.prepare(106);

    const QList<QByteArray> log = rig.readerLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), "gl_setparam\tLBN\t7110\t0");
    EXPECT_EQ(rig.readerLogOf("gl_writetags"),
              QList<QByteArray>{"gl_writetags\t1000000007\t1\t0\tLBN=7110\t0"});
    EXPECT_TRUE(log.last().startsWith("gl_writetags")) << "the tag is written after everything else";
    EXPECT_TRUE(rig.op.retryQuestions.isEmpty());
    ASSERT_EQ(writeTimes(rig.station.rfidLog).size(), 1);
    EXPECT_GE(writeTimes(rig.station.rfidLog).first(), 2000);
    // The section keeps everything up to the second colon, which cuts off the time, as that varies
    // from run to run.
    EXPECT_EQ(rig.station.rfidLog.last().section(u':', 0, 1),
              QStringLiteral("RFID skrevet - status: 0  Tid"));
}

TEST_F(RfidTags, ACustomerWithoutLibraryNumberIsToldAndTheTagIsStillWritten) {
    // Copy 106 has to come first, so that the reader already holds 7110 when the customer without
    // a number follows.
    rig.prepare(106);
    rig.prepare(141);

    EXPECT_EQ(rig.op.messages, QStringList{engine::texts::noLibraryNumber});
    EXPECT_EQ(rig.readerLogOf("gl_setparam").size(), 1);
    // The list's value(1) is the second write. It gives an empty array if there was none, so the
    // comparison fails instead of reading past the end.
    EXPECT_EQ(rig.readerLogOf("gl_writetags").value(1), "gl_writetags\t5000014110\t1\t0\tLBN=7110\t0")
        << "with the library number the reader was given last";
}

TEST_F(RfidTags, ARefusedLibraryNumberIsOnlyLogged) {
    rig.putReaderFile("setparam_status", "3");

    rig.prepare(106);

    EXPECT_TRUE(rig.station.rfidLog.contains(QStringLiteral("SetParm: 3")));
    EXPECT_TRUE(rig.op.messages.isEmpty());
    // The refusal does not stop the run: the tag is still written, once.
    EXPECT_EQ(rig.readerLogOf("gl_writetags").size(), 1);
}

TEST_F(RfidTags, WithoutRfidLabelsTheReaderIsNotCalledAtAll) {
    rig.station.options.rfid = false;
    rig.prepare(106);
    rig.prepare(110);

    EXPECT_EQ(rig.printed.printed.size(), 2u);
    EXPECT_TRUE(rig.readerLog().isEmpty());
    EXPECT_TRUE(rig.station.rfidLog.isEmpty());
}

TEST_F(RfidTags, LayoutsWithoutTagPrintButWriteNothing) {
    rig.prepare(110); // rfid_1-d
    rig.prepare(116); // rfid_vevedav

    EXPECT_EQ(rig.printed.printed.size(), 2u);
    EXPECT_EQ(rig.readerLogOf("gl_setparam").size(), 2) << "the reader is prepared all the same";
    EXPECT_TRUE(rig.readerLogOf("gl_writetags").isEmpty());
    EXPECT_TRUE(writeTimes(rig.station.rfidLog).isEmpty());
}

TEST_F(RfidTags, ALabelThePrinterRefusesWritesNoTag) {
    // The capturing target calls this hook before it keeps the label, so the exception leaves
    // print() with nothing recorded and passes on out of prepare().
    rig.printed.onPrint = [](const labels::LabelLayout&) {
        throw labels::LabelError(QStringLiteral("Etiketrullen er tom"));
    };

    // The number is stored before printing, while the tag write and the display of numbers left
    // come after it. A refusal therefore leaves the first done and the other two undone.
    EXPECT_THROW(rig.prepare(106), labels::LabelError);

    EXPECT_TRUE(rig.readerLogOf("gl_writetags").isEmpty());
    EXPECT_TRUE(rig.station.remainingText.isEmpty());
    EXPECT_EQ(rig.db.sql("SELECT materialenr FROM eksemplar WHERE id = 106").trimmed(), "1000000007")
        << "the number stays the copy's";
}

TEST_F(RfidTags, AQuickWriteIsAskedAgainAndARetryNeedsOnlyTenMilliseconds) {
    rig.putReaderFile("write_delay_ms", "1500");
    // The first write returns status 0 but takes about 1500 ms, less than the 2000 asked for, so
    // the question comes up. Answering it shortens the delay to 50 ms, which would fail the first
    // limit but passes the ten milliseconds that hold for a retry.
    rig.op.answerRetry = [&] {
        rig.putReaderFile("write_delay_ms", "50");
        return true;
    };

    EXPECT_EQ(rig.engine.tagWriter().WriteTagVerified(QStringLiteral("1000000007"), 2000), 0);

    EXPECT_EQ(rig.op.retryQuestions, QStringList{retryQuestion});
    const QList<qint64> times = writeTimes(rig.station.rfidLog);
    ASSERT_EQ(times.size(), 2);
    EXPECT_GE(times[0], 1500);
    EXPECT_LT(times[0], 2000);
    EXPECT_GE(times[1], 50);
    EXPECT_LT(times[1], 1500);
}

TEST_F(RfidTags, AFailedStatusIsAskedAgainWhateverTheTimeAndCancelKeepsIt) {
    rig.putReaderFile("write_status", "5");
    // Above the limit of 2000, so only the status can raise the question. No answer is set up, so
    // FakeOperator replies with its default of false, and status 5 comes back after a single
    // write.
    rig.putReaderFile("write_delay_ms", "2100");

    EXPECT_EQ(rig.engine.tagWriter().WriteTagVerified(QStringLiteral("1000000007"), 2000), 5);

    EXPECT_EQ(rig.op.retryQuestions, QStringList{retryQuestion});
    ASSERT_EQ(rig.station.rfidLog.size(), 1);
    EXPECT_TRUE(rig.station.rfidLog[0].startsWith(QStringLiteral("RFID skrevet - status: 5  Tid: 2")));
}

TEST(RfidTagsAtMidnight, AWriteAcrossMidnightCountsAsVeryLong) {
    // The clock starts 100 ms before midnight and the write takes 300 ms, so it ends on the next
    // day. The time of day then falls from 86,399,900 ms to about 200, and the difference taken
    // modulo 2^32 is about 4,208,567,600, just above the bound checked below. That is far over the
    // 2000 asked for, so no question comes up.
    EngineRig rig(QDateTime(QDate(2019, 5, 22), QTime(23, 59, 59, 900)));
    rig.putReaderFile("write_delay_ms", "300");

    EXPECT_EQ(rig.engine.tagWriter().WriteTagVerified(QStringLiteral("1000000007"), 2000), 0);

    EXPECT_TRUE(rig.op.retryQuestions.isEmpty());
    const QList<qint64> times = writeTimes(rig.station.rfidLog);
    ASSERT_EQ(times.size(), 1);
    EXPECT_GT(times[0], 4'200'000'000LL) << "an unsigned 32-bit difference that went round";
}

} // namespace
