#include "EngineRig.h"
#include "EventWait.h"
#include "JournalFolder.h"
#include "PrinterSettingsSandbox.h"
#include "PrivateServices.h"
#include "QStringPrinting.h"
#include "engine/OperatorTexts.h"
#include "labels/layout/LabelError.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/PrinterChoice.h"
#include "labels/print/PrinterMenuItems.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

// A copy counts as prepared only once its label has printed: the engine on a print system of this
// program's own, whose label queue feeds a listening printer that is switched off, frozen, never reached
// or cancelled while the labels are on their way.

namespace {

const QString labelQueue = QStringLiteral("Zebra-ZT230");
const QString unreachableQueue = QStringLiteral("Zebra-Unreachable");
const QString movedToQueue = QStringLiteral("Zebra-GK420d"); // another listening printer, on
const QString otherQueue = QStringLiteral("Godex-G500");
const QString copyId = QStringLiteral("106"); // Nordby Bibliotek's copy
constexpr int overdueSeconds = 2;

class FollowServices : public ::testing::Environment {
public:
    void SetUp() override { printSystem = std::make_unique<OwnPrintSystem>(QStringLiteral("follow-cups")); }
    void TearDown() override { printSystem.reset(); }
    static inline std::unique_ptr<OwnPrintSystem> printSystem;
};
[[maybe_unused]] const auto* const services = ::testing::AddGlobalTestEnvironment(new FollowServices);

OwnPrintSystem& printer() {
    return *FollowServices::printSystem;
}

// A notice about labels on a printer as the engine words it, cut where the print system's reason goes.
std::pair<QString, QString> noticeAroundReason(const QString& notice, const QString& number,
                                               const QString& printer) {
    const QString cut = QStringLiteral("\u0001");
    const QStringList parts = notice.arg(number, printer, cut).split(cut);
    return {parts.value(0), parts.value(1)};
}

// A box whose middle is the print system's reason, which varies with the moment it was asked.
void expectToldBetween(const QString& told, const QString& begin, const QString& end) {
    EXPECT_TRUE(told.startsWith(begin) && told.endsWith(end)) << told.toStdString();
}

class LabelFollowing : public ::testing::Test {
protected:
    void SetUp() override {
        printer().start();
        printer().cancelAll();
        printOn(labelQueue);
        startStation();
    }
    void TearDown() override {
        printer().thawPrinter(labelQueue);
        printer().switchOn(labelQueue);
    }

    // Every label kind to the one queue.
    void printOn(const QString& queue) {
        const QStringList printers = labels::SystemLabelPrintTarget().printers().list().names;
        ASSERT_TRUE(printers.contains(queue)) << queue.toStdString();
        for (const labels::PrinterMenuItem& kind : labels::printerMenuItems())
            labels::storePrinterPosition(kind.valueName, static_cast<int>(printers.indexOf(queue)));
    }
    // The station as it starts again: the one before has stopped (one station per journal), and a new
    // engine takes the same journal.
    void startStation() {
        station.reset();
        station = std::make_unique<engine::CopyPreparationEngine>(rig.dm, rig.op, rig.station, rig.clock,
                                                                  rig.reader, rig.reports, printSystem,
                                                                  journal.follow(overdueSeconds));
    }
    void scan() { prepareInScanOfItsOwn(*station, copyId); }
    bool counted() const { return rig.counted(copyId); }
    // The copy's material number, as its first scan gave it.
    QString number() const { return rig.materialNumberOf(copyId); }
    int labelsOut() const { return printer().labelsReceived(labelQueue); }
    int jobsWaiting() const {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        lpstat.waitForFinished();
        return static_cast<int>(lpstat.readAllStandardOutput().count('\n'));
    }
    bool toldThat(const QString& words) const {
        return std::any_of(rig.op.messages.begin(), rig.op.messages.end(),
                           [&](const QString& message) { return message.contains(words); });
    }

    PrinterSettingsSandbox printerChoices;
    EngineRig rig;
    JournalFolder journal;
    labels::SystemLabelPrintTarget printSystem;
    std::unique_ptr<engine::CopyPreparationEngine> station;
};

TEST_F(LabelFollowing, ALabelCountsOnlyOnceItsLastByteHasReachedThePrinter) {
    const int before = labelsOut();
    printer().freezePrinter(labelQueue); // takes the connection, reads nothing
    scan();
    waitFor([] { return false; }, 1500);
    EXPECT_FALSE(counted()) << "handed over, but not printed";
    EXPECT_EQ(labelsOut(), before);

    printer().thawPrinter(labelQueue);
    ASSERT_TRUE(waitFor([&] { return counted(); }));
    EXPECT_EQ(labelsOut(), before + 1);
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
}

TEST_F(LabelFollowing, ACancelledJobLeavesTheCopyUncountedUntilARescanPrintsIt) {
    printer().switchOff(labelQueue);
    scan();
    printer().cancelAll();
    ASSERT_TRUE(waitFor([&] { return !rig.op.messages.isEmpty(); }));
    const auto [toldBefore, toldAfter] =
        noticeAroundReason(engine::texts::labelNotPrinted, number(), labelQueue);
    expectToldBetween(rig.op.messages.value(0),
                      toldBefore + QStringLiteral(": ") + labels::texts::jobCancelled, toldAfter);
    EXPECT_FALSE(counted());

    printer().switchOn(labelQueue);
    const int before = labelsOut();
    rig.op.messages.clear();
    scan();
    ASSERT_TRUE(waitFor([&] { return counted(); }));
    EXPECT_EQ(labelsOut(), before + 1);
    EXPECT_TRUE(rig.op.yesNoQuestions.isEmpty()) << "the cancelled label no longer waits";
}

TEST_F(LabelFollowing, ALabelThatWaitsIsToldWithItsPrintersReasonAndCountsOnceItComesOut) {
    printer().switchOff(labelQueue);
    scan();
    ASSERT_TRUE(waitFor([&] { return toldThat(QStringLiteral("er endnu ikke udskrevet")); }));
    const auto [before, after] = noticeAroundReason(engine::texts::labelOverdue, number(), labelQueue);
    expectToldBetween(rig.op.messages.value(0), before + QStringLiteral(": "), after);
    EXPECT_FALSE(counted());

    printer().switchOn(labelQueue);
    EXPECT_TRUE(waitFor([&] { return counted(); }, 60000)) << "the print system tries the printer again";
}

TEST_F(LabelFollowing, AJobAbortedInThePrintSystemIsToldAndLeavesTheCopyUncounted) {
    printer().addUnreachablePrinter(unreachableQueue);
    printOn(unreachableQueue);
    scan();
    ASSERT_TRUE(waitFor([&] { return toldThat(QStringLiteral("blev ikke udskrevet")); }));
    EXPECT_TRUE(rig.op.messages.last().startsWith(
        noticeAroundReason(engine::texts::labelNotPrinted, number(), unreachableQueue).first +
        QStringLiteral(": ")))
        << rig.op.messages.last().toStdString();
    EXPECT_FALSE(counted());
}

TEST_F(LabelFollowing, ARescanWhileTheLabelWaitsPrintsNoSecondLabelUnlessTheOperatorCancelsTheFirst) {
    printer().switchOff(labelQueue);
    scan();
    rig.op.yes = false;
    scan();
    ASSERT_EQ(rig.op.yesNoQuestions.size(), 1);
    EXPECT_EQ(rig.op.yesNoQuestions[0], engine::texts::labelStillWaiting.arg(number(), labelQueue));
    EXPECT_EQ(jobsWaiting(), 1);

    rig.op.yes = true;
    scan();
    EXPECT_EQ(jobsWaiting(), 1) << "the first job cancelled, the second waiting";
    const int before = labelsOut();
    printer().switchOn(labelQueue);
    ASSERT_TRUE(waitFor([&] { return counted(); }, 60000));
    printer().waitUntilIdle();
    EXPECT_EQ(labelsOut(), before + 1) << "one label out";
    EXPECT_FALSE(toldThat(QStringLiteral("blev ikke udskrevet")))
        << "the operator's own cancel is not a fault";
}

TEST_F(LabelFollowing, AStationStoppedWithALabelInFlightCountsItAtItsNextStartOnceItCameOut) {
    printer().freezePrinter(labelQueue);
    scan();
    station.reset(); // stopped: only its journal is left
    printer().thawPrinter(labelQueue);
    printer().waitUntilIdle();
    EXPECT_FALSE(counted());

    startStation();
    station->labelsInFlight().resume();
    EXPECT_TRUE(waitFor([&] { return counted(); }));
}

// A job the print server no longer lists is not known to have printed, however it went: the copy stays
// uncounted, the operator is told once, and a rescan prints the label once the printer works.
TEST_F(LabelFollowing, AJobGoneFromThePrintServersListsIsToldOnceAsNotKnownToHavePrinted) {
    struct Case {
        const char* what;
        std::function<void()> loseTheJob; // with the label waiting at a printer that is off
        bool seenCancelledFirst;          // the follower may see the job cancelled before it is purged
    };
    const Case cases[] = {
        {"purged (cancel -a -x)", [] { printer().purgeAll(); }, true},
        {"cupsd restarted with an empty spool, its id then another job's",
         [this] {
             const int id = station->labelsInFlight().find(copyId)->job.id;
             printer().restart(true);
             for (int other = 0; other < id; ++other)
                 printer().printNamed(otherQueue, QStringLiteral("another job"));
             printer().waitUntilIdle();
         },
         false},
        {"printed by a server that keeps no job history",
         [] {
             printer().keepJobHistory(false);
             printer().switchOn(labelQueue);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.op.messages.clear();
        printer().switchOff(labelQueue);
        scan();
        ASSERT_TRUE(station->labelsInFlight().find(copyId));
        c.loseTheJob();
        ASSERT_TRUE(waitFor([&] { return toldThat(QStringLiteral("blev ikke udskrevet")); }))
            << rig.op.messages.join(u'\n').toStdString();
        EXPECT_TRUE(c.seenCancelledFirst || toldThat(labels::texts::jobNotKnownToHavePrinted))
            << rig.op.messages.join(u'\n').toStdString();
        EXPECT_TRUE(toldThat(number()));
        EXPECT_FALSE(counted());
        waitFor([] { return false; }, 1000);
        EXPECT_EQ(rig.op.messages.filter(QStringLiteral("blev ikke udskrevet")).size(), 1)
            << rig.op.messages.join(u'\n').toStdString();

        printer().keepJobHistory(true);
        printer().switchOn(labelQueue);
        const int before = labelsOut();
        scan();
        ASSERT_TRUE(waitFor([&] { return counted(); }));
        EXPECT_EQ(labelsOut(), before + 1);
        // The stamp may be committed before the station has heard so; a scan meanwhile would only stamp.
        ASSERT_TRUE(waitFor([&] { return !station->labelsInFlight().find(copyId); }));
        rig.db.sql(QStringLiteral("UPDATE eksemplar SET klargjort = NULL WHERE id = 106"));
    }
}

// A job moved to another queue (lpmove) is followed there, and counts once it prints there.
TEST_F(LabelFollowing, AJobMovedToAnotherQueueCountsOnceItPrintsThere) {
    printer().switchOff(labelQueue);
    scan();
    const int before = printer().labelsReceived(movedToQueue);
    printer().moveJobs(labelQueue, movedToQueue);
    ASSERT_TRUE(waitFor([&] { return counted(); })) << rig.op.messages.join(u'\n').toStdString();
    EXPECT_EQ(printer().labelsReceived(movedToQueue), before + 1);
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
}

// The station stops while its label's request is on its way: the journal holds the label from before the
// request went, known by the name its job was to have, and the print system never got it.
class StopsWhileTheRequestIsOnItsWay : public labels::LabelPrintTarget {
public:
    explicit StopsWhileTheRequestIsOnItsWay(QString journal) : journal_(std::move(journal)) {}
    labels::LabelPrintJob print(labels::LabelLayout&, const labels::BeforeDocumentSent& beforeSent,
                                labels::QueueStateOncePerScan*) override {
        beforeSent({labelQueue, 0, QStringLiteral("Bibligrafisk label aldrig modtaget")});
        QFile::copy(journal_, stoppedJournal());
        throw labels::labelNotPrinted(QStringLiteral("stationen stoppede"));
    }
    QString stoppedJournal() const { return journal_ + QStringLiteral(".at-stop"); }

private:
    QString journal_;
};

TEST_F(LabelFollowing,
       AStationStoppedBeforeThePrintSystemHadTheLabelSaysAtItsNextStartThatItIsNotKnownToHavePrinted) {
    StopsWhileTheRequestIsOnItsWay stopping(journal.path());
    station.reset();
    auto stopped = std::make_unique<engine::CopyPreparationEngine>(rig.dm, rig.op, rig.station, rig.clock,
                                                                   rig.reader, rig.reports, stopping,
                                                                   journal.follow(overdueSeconds));
    EXPECT_THROW(prepareInScanOfItsOwn(*stopped, copyId), labels::LabelError);
    stopped.reset();
    QFile::remove(journal.path());
    ASSERT_TRUE(QFile::rename(stopping.stoppedJournal(), journal.path()));

    startStation();
    station->labelsInFlight().resume();
    ASSERT_TRUE(waitFor([&] { return toldThat(labels::texts::jobNotKnownToHavePrinted); }))
        << rig.op.messages.join(u'\n').toStdString();
    EXPECT_TRUE(toldThat(number()));
    EXPECT_FALSE(counted());
}

TEST_F(LabelFollowing, AStationStoppedWithALabelThatWasThenCancelledLeavesItUncountedAndSaysSo) {
    printer().switchOff(labelQueue);
    scan();
    station.reset();
    printer().cancelAll();

    startStation();
    station->labelsInFlight().resume();
    ASSERT_TRUE(waitFor([&] { return toldThat(QStringLiteral("blev ikke udskrevet")); }));
    EXPECT_FALSE(counted());
    // Nothing is left to follow: a further start says nothing.
    rig.op.messages.clear();
    startStation();
    station->labelsInFlight().resume();
    waitFor([] { return false; }, 500);
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
}

TEST_F(LabelFollowing, AnRfidLabelWhoseTagIsGivenUpStaysUncountedAndARescanWritesTheTagOnly) {
    rig.station.options.rfid = true;
    rig.putReaderFile(QStringLiteral("write_status"), "5");
    rig.op.retry = false; // gives the tag up
    scan();
    printer().waitUntilIdle();
    const int out = labelsOut();
    waitFor([] { return false; }, 500);
    EXPECT_FALSE(counted()) << "the label is out, the tag is not written";

    rig.putReaderFile(QStringLiteral("write_status"), "0");
    rig.putReaderFile(QStringLiteral("write_delay_ms"), "2100");
    rig.op.yes = false; // the tag only
    scan();
    ASSERT_EQ(rig.op.yesNoQuestions.size(), 1);
    EXPECT_EQ(rig.op.yesNoQuestions[0], engine::texts::tagNotWritten.arg(number()));
    EXPECT_TRUE(counted());
    printer().waitUntilIdle();
    EXPECT_EQ(labelsOut(), out) << "no second label";
    EXPECT_EQ(rig.readerLogOf("gl_writetags").size(), 2);
}

} // namespace
