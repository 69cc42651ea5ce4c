#include "EngineRig.h"
#include "EventWait.h"
#include "JournalFolder.h"
#include "OutputTools.h"
#include "OwnZplPrinter.h"
#include "PrinterLanguage.h"
#include "PrinterSettingsSandbox.h"
#include "QStringPrinting.h"
#include "engine/OperatorTexts.h"
#include "labels/layout/LabelError.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/PrinterChoice.h"
#include "labels/print/PrinterMenuItems.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

// A copy labelled on a direct label printer counts once the printer itself says the label is out: the
// engine against the simulated ZPL printer, which runs out of labels, is switched off, or outlives the
// station while a label is in it. The direct printer stands after the print system's queues
// (CUPS_SERVER) in the printer list.

namespace {

const QString zebraName = QStringLiteral("Zebra-Direkte");
const QString copyId = QStringLiteral("106"); // Nordby Bibliotek's copy
constexpr int overdueSeconds = 2;

class DirectLabelFollowing : public ::testing::Test {
protected:
    void SetUp() override {
        const QStringList printers = printSystem.printers().list().names;
        ASSERT_EQ(printers.indexOf(zebraName), printers.size() - 1) << "after the print system's queues";
        for (const labels::PrinterMenuItem& kind : labels::printerMenuItems())
            labels::storePrinterPosition(kind.valueName, static_cast<int>(printers.indexOf(zebraName)));
        startStation();
    }

    void startStation() {
        station.reset();
        engine::LabelFollowSettings follow = journal.follow(overdueSeconds);
        follow.printers = printerSettings;
        station = std::make_unique<engine::CopyPreparationEngine>(
            rig.dm, rig.op, rig.station, rig.clock, rig.reader, rig.reports, printSystem, follow);
    }
    void scan() { prepareInScanOfItsOwn(*station, copyId); }
    bool counted() const { return rig.counted(copyId); }
    // The copy's material number, as its first scan gave it.
    QString number() const { return rig.materialNumberOf(copyId); }
    bool toldThat(const QString& words) const {
        return std::any_of(rig.op.messages.begin(), rig.op.messages.end(),
                           [&](const QString& message) { return message.contains(words); });
    }
    // Until the printer has started the label.
    void waitUntilPrinting() {
        waitFor([&] { return printSystem.printers().find(zebraName)->reading().waitingLabels > 0; }, 10000);
    }
    QString printedNumber(int label) const { return readBarcodes(zplGraphic(zebra.printedLabel(label))); }

    // At 1 inch a second a 40 mm label takes one and a half seconds.
    OwnZplPrinter zebra{QStringLiteral("engine-zpl"), 1};
    labels::PrinterKindSettings printerSettings{2, zebra.writeConfig(zebraName), {}};
    PrinterSettingsSandbox printerChoices;
    EngineRig rig;
    JournalFolder journal;
    labels::SystemLabelPrintTarget printSystem{labels::SystemLabelPrintTarget::Route::OwnPrintSystem,
                                               printerSettings};
    std::unique_ptr<engine::CopyPreparationEngine> station;
};

TEST_F(DirectLabelFollowing, ACopyCountsOnlyOnceThePrinterSaysItsLabelLeft) {
    scan();
    EXPECT_FALSE(counted()) << "sent, but not yet out of the printer";
    ASSERT_TRUE(waitFor([&] { return counted(); }));
    const qint64 countedNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
    ASSERT_EQ(zebra.labelsPrinted(), 1);
    EXPECT_LE(zebra.printedLog(1).value(3).toLongLong(), countedNs) << "counted before it was out";
    EXPECT_EQ(printedNumber(1), number());
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
}

TEST_F(DirectLabelFollowing, APrinterOutOfLabelsRefusesTheLabelAndARescanPrintsItOnceLoaded) {
    zebra.setPaperOut(true);
    try {
        scan();
        ADD_FAILURE() << "the label was taken";
    } catch (const labels::LabelError& error) {
        EXPECT_EQ(error.text(), labels::labelNotPrinted(labels::texts::printerCannotPrintBecause.arg(
                                                            zebraName, labels::texts::directPaperOut))
                                    .text());
    }
    EXPECT_FALSE(counted());
    zebra.setPaperOut(false);
    scan();
    ASSERT_TRUE(waitFor([&] { return counted(); }));
    EXPECT_EQ(zebra.labelsPrinted(), 1);
}

TEST_F(DirectLabelFollowing, RunningOutOfLabelsDuringTheLabelIsToldAndTheCopyCountsOnceLabelsAreLoaded) {
    scan();
    waitUntilPrinting();
    zebra.setPaperOut(true);
    ASSERT_TRUE(waitFor([&] { return toldThat(QStringLiteral("er endnu ikke udskrevet")); }));
    EXPECT_EQ(rig.op.messages.value(0),
              engine::texts::labelOverdue.arg(number(), zebraName,
                                              QStringLiteral(": ") + labels::texts::directPaperOut));
    EXPECT_FALSE(counted());
    EXPECT_EQ(zebra.labelsPrinted(), 0);
    zebra.setPaperOut(false);
    ASSERT_TRUE(waitFor([&] { return counted(); }));
    EXPECT_EQ(zebra.labelsPrinted(), 1);
}

TEST_F(DirectLabelFollowing, APrinterSwitchedOffWithTheLabelInItIsToldAsNotPrintedAndARescanPrintsItOnce) {
    scan();
    waitUntilPrinting();
    zebra.setPaperOut(true);
    waitFor([] { return false; }, 500);
    zebra.switchOff();
    waitFor([] { return false; }, 500);
    zebra.setPaperOut(false);
    zebra.switchOn();
    ASSERT_TRUE(waitFor([&] { return toldThat(QStringLiteral("blev ikke udskrevet")); }));
    EXPECT_TRUE(toldThat(labels::texts::directLabelLost)) << rig.op.messages.join(u'\n').toStdString();
    EXPECT_FALSE(counted());
    EXPECT_EQ(zebra.labelsPrinted(), 0);

    rig.op.messages.clear();
    scan();
    EXPECT_TRUE(rig.op.yesNoQuestions.isEmpty()) << "the lost label no longer waits";
    ASSERT_TRUE(waitFor([&] { return counted(); }));
    EXPECT_EQ(zebra.labelsPrinted(), 1);
    EXPECT_EQ(printedNumber(1), number());
}

TEST_F(DirectLabelFollowing, AStationStoppedWithTheLabelInThePrinterCountsItAtItsNextStartOnceItIsOut) {
    scan();
    waitUntilPrinting();
    zebra.setPaperOut(true);
    station.reset(); // stopped: only its journal is left
    startStation();
    station->labelsInFlight().resume();
    waitFor([] { return false; }, 1000);
    EXPECT_FALSE(counted()) << "still in the printer";
    zebra.setPaperOut(false);
    ASSERT_TRUE(waitFor([&] { return counted(); }));
    EXPECT_EQ(zebra.labelsPrinted(), 1);
}

} // namespace
