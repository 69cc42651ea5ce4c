#include "EventWait.h"
#include "GoodsFlowStationsRun.h"
#include "OutputTools.h"
#include "PrinterSettingsSandbox.h"
#include "PrivateServices.h"
#include "QStringPrinting.h"
#include "StationRig.h"
#include "WorkNoteImportRig.h"
#include "app/DialogOperator.h"
#include "data/OperatorTexts.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StationError.h"
#include "engine/OperatorTexts.h"
#include "labels/print/PrinterChoice.h"
#include "labels/print/PrinterMenuItems.h"
#include "labels/print/SystemLabelPrintTarget.h"
#include "station/OperatorTexts.h"
#include "ui/TfAlarm.h"
#include "ui/TfSelectKunde.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

// The station meeting its real parts failing: a private MariaDB server and a private CUPS of this test
// program's own, refused, stopped, frozen or locked while the station works. Each test says what the
// database and the printer hold afterwards, and that the next command works once the fault is gone.

namespace {

const QString goodsFlowCode = QStringLiteral("I000000011"); // two of order line 700001/1's copies
const QString defaultQueue = QStringLiteral("Godex-G500");
const QString listeningQueue = QStringLiteral("Zebra-ZT230"); // a printer of its own that can be switched off
const QString firstNumber = QStringLiteral("1000000007");
const QString secondNumber = QStringLiteral("1000000015");
const QString alreadyPrinted = station::texts::labelsAlreadyPrinted;
constexpr int shortTimeoutSeconds = 2;

// The servers every test here shares, started once for the program.
class FaultServices : public ::testing::Environment {
public:
    void SetUp() override {
        printSystem = std::make_unique<OwnPrintSystem>(QStringLiteral("fault-cups"));
        orderServer = std::make_unique<OwnOrderServer>(QStringLiteral("fault-db"));
    }
    void TearDown() override {
        orderServer.reset();
        printSystem.reset();
    }
    static inline std::unique_ptr<OwnOrderServer> orderServer;
    static inline std::unique_ptr<OwnPrintSystem> printSystem;
};
[[maybe_unused]] const auto* const services = ::testing::AddGlobalTestEnvironment(new FaultServices);

OwnOrderServer& server() {
    return *FaultServices::orderServer;
}
OwnPrintSystem& printer() {
    return *FaultServices::printSystem;
}

// The main window on the private server, printing through the private CUPS with short time-outs.
class StationUnderFault : public ::testing::Test {
protected:
    void SetUp() override {
        server().thaw();
        server().start();
        printer().start();
        printer().accept(defaultQueue);
        rig = makeRig();
    }
    static std::unique_ptr<StationRig> makeRig(int printServerTimeoutSeconds = 5,
                                               int jobTimeoutSeconds = 20) {
        StationRigSetup setup;
        setup.serverSocket = server().socket();
        setup.printThroughPrintSystem = true;
        setup.timeoutSeconds = shortTimeoutSeconds;
        setup.printServerTimeoutSeconds = printServerTimeoutSeconds;
        setup.jobTimeoutSeconds = jobTimeoutSeconds;
        return std::make_unique<StationRig>(setup);
    }
    void TearDown() override {
        rig.reset();
        server().thaw();
        printer().thaw();
    }

    // The labels the queue has put out, once it has finished every job it took.
    int labelsOut() const {
        printer().waitUntilIdle();
        return static_cast<int>(QDir(printer().outputFolder(defaultQueue))
                                    .entryList({QStringLiteral("*.pdf")}, QDir::Files)
                                    .size());
    }
    QString seriesNext() const {
        return rig->db.sql(QStringLiteral("SELECT naeste FROM sekvensnr")).trimmed();
    }
    // The command ended with one error box that says something, and the window is usable again.
    void expectOneErrorAndTheWindowBack() const {
        ASSERT_EQ(rig->errors.size(), 1);
        EXPECT_FALSE(rig->errors[0].trimmed().isEmpty());
        EXPECT_TRUE(rig->searchAndPrintButtonsEnabled());
    }
    // The goods-flow label once the fault is gone: its copies are finished and counted with the numbers
    // they carry, the first one's label read back from the printer.
    void expectFinishedByScanningAgain() {
        rig->errors.clear();
        rig->op.messages.clear();
        rig->scan(goodsFlowCode);
        EXPECT_TRUE(rig->errors.isEmpty()) << rig->errors.join(u'\n').toStdString();
        // The copies count once the print system reports their labels printed.
        EXPECT_TRUE(waitFor([this] { return rig->copyState(2).endsWith(QLatin1String("|stamped")); }));
        EXPECT_EQ(rig->copyState(1), firstNumber + "|" + goodsFlowCode + "|stamped");
        EXPECT_EQ(rig->copyState(2), secondNumber + "|" + goodsFlowCode + "|stamped");
        EXPECT_FALSE(printedLabel(defaultQueue, firstNumber).isEmpty())
            << "no label for " << firstNumber.toStdString();
        EXPECT_FALSE(printedLabel(defaultQueue, secondNumber).isEmpty());
        EXPECT_EQ(seriesNext(), "100000002") << "no number taken twice, none wasted";
        rig->scan(goodsFlowCode);
        EXPECT_EQ(rig->op.messages, QStringList{alreadyPrinted});
    }

    PrinterSettingsSandbox printerChoices; // no stored printer: the default queue
    std::unique_ptr<StationRig> rig;
};

TEST_F(StationUnderFault, AQueueThatRefusesJobsLeavesTheCopyNumberedButNotCounted) {
    const int before = labelsOut();
    printer().reject(defaultQueue, QStringLiteral("Etiketrullen er tom"));
    rig->scan(goodsFlowCode);

    expectOneErrorAndTheWindowBack();
    EXPECT_TRUE(
        rig->errors.value(0).startsWith(QStringLiteral("Printeren Godex-G500 tog ikke imod etiketten: ")))
        << rig->errors.value(0).toStdString();
    EXPECT_EQ(rig->copyState(1), firstNumber + "|" + goodsFlowCode + "|unstamped");
    // Numbered with the first, ahead of its label: it waits under the code for the next scan.
    EXPECT_EQ(rig->copyState(2), secondNumber + "|" + goodsFlowCode + "|unstamped");
    EXPECT_EQ(labelsOut(), before);

    printer().accept(defaultQueue);
    expectFinishedByScanningAgain();
}

// A label whose bar code does not read back (here the library's name laid over the bars, as overlapping
// boxes would lay it) is not sent: the operator is told the number and the layout, and the copy keeps its
// number uncounted until a scan prints it.
TEST_F(StationUnderFault, ALabelWhoseBarcodeDoesNotReadBackLeavesTheCopyNumberedButNotCounted) {
    const int before = labelsOut();
    labels::LabelLayout& layout = rig->reports.layout(QStringLiteral("TBibLabel"));
    const QString cover = QStringLiteral("BibNavn");
    const QRectF box = layout.component(cover).box;
    layout.setTop(cover, 22.5);
    layout.setHeight(cover, 9);
    rig->scan(goodsFlowCode);

    expectOneErrorAndTheWindowBack();
    EXPECT_EQ(rig->errors.value(0), QStringLiteral("Stregkoden på etiketten TBibLabel kan ikke læses som %1. "
                                                   "Etiketten er ikke udskrevet.")
                                        .arg(firstNumber));
    EXPECT_EQ(rig->copyState(1), firstNumber + "|" + goodsFlowCode + "|unstamped");
    // Numbered with the first, ahead of its label: it waits under the code for the next scan.
    EXPECT_EQ(rig->copyState(2), secondNumber + "|" + goodsFlowCode + "|unstamped");
    EXPECT_EQ(labelsOut(), before);

    layout.setTop(cover, box.top());
    layout.setHeight(cover, box.height());
    expectFinishedByScanningAgain();
}

TEST_F(StationUnderFault, APrintSystemThatIsDownLeavesTheCopyNumberedButNotCounted) {
    printer().stop();
    rig->scan(goodsFlowCode);

    expectOneErrorAndTheWindowBack();
    EXPECT_EQ(rig->copyState(1), firstNumber + "|" + goodsFlowCode + "|unstamped");

    printer().start();
    expectFinishedByScanningAgain();
}

TEST_F(StationUnderFault, AFrozenPrintServerRefusesTheLabelWithinItsTimeOutAndTheNextScanPrints) {
    rig.reset();
    rig = makeRig(shortTimeoutSeconds);
    printer().freeze();
    QElapsedTimer waited;
    waited.start();
    rig->scan(goodsFlowCode);
    RecordProperty("millisecondsUntilTheMessage", static_cast<int>(waited.elapsed()));
    printer().thaw();

    expectOneErrorAndTheWindowBack();
    EXPECT_TRUE(rig->errors.value(0).startsWith(QStringLiteral("Printsystemet ")) &&
                rig->errors.value(0).endsWith(QStringLiteral(" svarer ikke. Etiketten er ikke udskrevet.")))
        << rig->errors.value(0).toStdString();
    EXPECT_EQ(rig->copyState(1), firstNumber + "|" + goodsFlowCode + "|unstamped");
    expectFinishedByScanningAgain();
}

// A goods-flow label of 500 copies at a label printer that is off: its labels wait, and the operator gets
// one box for the scan, with a count and the first numbers, that fits a 1280 x 1024 screen, all numbers
// behind its details button.
TEST_F(StationUnderFault, FiveHundredLabelsWaitingAtAPrinterThatIsOffAreToldInOneBoxThatFitsTheScreen) {
    rig.reset();
    rig = makeRig(5, 1);
    printer().switchOff(listeningQueue);
    engine::LabelsInFlight& inFlight = rig->engine.labelsInFlight();
    inFlight.scanStarted();
    QStringList numbers;
    for (int copy = 0; copy < 500; ++copy) {
        // The scan's jobs as the print system holds them, under names of their own.
        const labels::LabelPrintJob job{listeningQueue, 0,
                                        QStringLiteral("VM label ") + QUuid::createUuid().toString()};
        printer().printNamed(listeningQueue, job.name);
        numbers << QString::number(1100000000 + copy);
        inFlight.sent(QString::number(90000 + copy), goodsFlowCode, numbers.last(), job, false);
    }
    inFlight.scanEnded();
    inFlight.settleLater();
    ASSERT_TRUE(waitFor([this] { return !rig->op.messages.isEmpty(); }, 60000));
    waitFor([] { return false; }, 2000);
    ASSERT_EQ(rig->op.messages.size(), 1) << rig->op.messages.join(u'\n').toStdString();
    const QString told = rig->op.messages[0];
    EXPECT_TRUE(told.contains(numbers[0] + QStringLiteral(", ")) &&
                told.contains(QStringLiteral(" og 490 andre")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(numbers[10]));
    ASSERT_EQ(rig->op.details.size(), 1);
    EXPECT_EQ(rig->op.details[0], engine::texts::allNumbers.arg(500).arg(numbers.join(u'\n')));

    // The box as the station shows it.
    ui::TfAlarm alarm{nullptr, [] {}};
    ui::TfSelectKunde prompt;
    app::DialogOperator dialogs{alarm, prompt};
    QSize shown;
    QTimer::singleShot(200, [&shown] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        shown = box->frameGeometry().size();
        box->grab().save(QStringLiteral(ETIKETPOST_BIN_DIR "/../five-hundred-labels-box.png"));
        box->close();
    });
    dialogs.showMessage(told, rig->op.details[0]);
    ASSERT_TRUE(shown.isValid());
    EXPECT_LE(shown.width(), 1280);
    EXPECT_LE(shown.height(), 1024);
    printer().cancelAll();
    printer().switchOn(listeningQueue);
}

TEST_F(StationUnderFault, AServerStoppedEndsTheCommandWithItsTextAndTheNextCommandAfterItsStartWorks) {
    server().stop();
    rig->scan(goodsFlowCode);
    expectOneErrorAndTheWindowBack();

    server().start();
    expectFinishedByScanningAgain();
}

TEST_F(StationUnderFault, AServerDownAtStartUpIsReachedByTheNextCommand) {
    data::TDM late(rig->db.settings());
    server().stop();
    EXPECT_THROW(late.ConnectOrderDatabase(QString()), data::DatabaseError);
    server().start();
    EXPECT_GT(late.RemainingNumbers(), 0);
}

TEST_F(StationUnderFault, AFrozenServerEndsTheCommandWithAMessageAndTheStationGoesOnOnceItThaws) {
    rig->click("bCheckStat"); // the connection is in use when the server freezes
    rig->op.messages.clear();
    rig->errors.clear();
    server().freeze();
    QElapsedTimer waited;
    waited.start();
    rig->scan(goodsFlowCode);
    const qint64 seconds = waited.elapsed() / 1000;
    RecordProperty("secondsUntilTheMessage", static_cast<int>(seconds));
    expectOneErrorAndTheWindowBack();
    // Not the server's day-long waits: the command ends within a few of the station's time-outs.
    EXPECT_LT(seconds, 10 * shortTimeoutSeconds);

    server().thaw();
    expectFinishedByScanningAgain();
}

TEST_F(StationUnderFault, ASeriesLockHeldByAnotherStationGivesNoLabelAndItsOwnMessage) {
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("lock-holder"));
    data::openOrderDatabase(holder, rig->db.settings());
    ASSERT_TRUE(QSqlQuery(holder).exec(QStringLiteral("LOCK TABLES sekvensnr WRITE")));
    const int before = labelsOut();
    rig->scan(goodsFlowCode);

    // Told once for the scan, however many of its copies it stops.
    EXPECT_EQ(rig->op.messages, QStringList{data::texts::seriesHeldElsewhere});
    EXPECT_EQ(rig->copyState(1), "||unstamped");
    EXPECT_EQ(rig->copyState(2), "||unstamped");
    EXPECT_EQ(labelsOut(), before) << "no label without a number";

    QSqlQuery(holder).exec(QStringLiteral("UNLOCK TABLES"));
    holder.close();
    holder = {};
    QSqlDatabase::removeDatabase(QStringLiteral("lock-holder"));
    expectFinishedByScanningAgain();
}

// The goods-flow label's labels come out while the database cannot take their stamp (`fault`), and the
// label is scanned again before it has (once `beforeRescan` has run): the rescan prints no second label.
// It finds the labels out, and its copies are stamped as soon as the database takes it (once `mend` has
// run); the turn on the label waits for that.
class LabelsOutWhileTheirStampWaits : public StationUnderFault {
protected:
    void TearDown() override {
        printer().switchOn(listeningQueue);
        StationUnderFault::TearDown();
    }
    void expectNoSecondLabel(const std::function<void()>& fault, const std::function<void()>& beforeRescan,
                             const std::function<void()>& mend) {
        const QStringList queues = labels::SystemLabelPrintTarget().printers().list().names;
        for (const labels::PrinterMenuItem& kind : labels::printerMenuItems())
            labels::storePrinterPosition(kind.valueName, static_cast<int>(queues.indexOf(listeningQueue)));
        printer().switchOff(listeningQueue);
        const int before = printer().labelsReceived(listeningQueue);
        rig->scan(goodsFlowCode);
        ASSERT_TRUE(rig->errors.isEmpty()) << rig->errors.join(u'\n').toStdString();
        ASSERT_EQ(rig->copyState(2), secondNumber + "|" + goodsFlowCode + "|unstamped");

        fault();
        printer().switchOn(listeningQueue);
        ASSERT_TRUE(waitFor([&] { return printer().labelsReceived(listeningQueue) == before + 2; }));
        // The print system reports them out, and the station's stamp meets the fault.
        waitFor([] { return false; }, 3000);
        beforeRescan();
        rig->scan(goodsFlowCode);
        mend();

        EXPECT_TRUE(waitFor([this] { return rig->copyState(2).endsWith(QLatin1String("|stamped")); }));
        EXPECT_EQ(rig->copyState(1), firstNumber + "|" + goodsFlowCode + "|stamped");
        EXPECT_TRUE(rig->op.yesNoQuestions.isEmpty()) << rig->op.yesNoQuestions.join(u'\n').toStdString();
        waitFor([] { return false; }, 1000);
        EXPECT_EQ(printer().labelsReceived(listeningQueue), before + 2) << "no second label";
        EXPECT_EQ(seriesNext(), "100000002");
        rig->op.messages.clear();
        rig->scan(goodsFlowCode);
        EXPECT_EQ(rig->op.messages, QStringList{alreadyPrinted});
    }
};

TEST_F(LabelsOutWhileTheirStampWaits, AServerRestartedMeanwhile) {
    expectNoSecondLabel([] { server().stop(); }, [] { server().start(); }, [] {});
}

TEST_F(LabelsOutWhileTheirStampWaits, CopyRowsLockedByAnotherSession) {
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("row-holder"));
    data::openOrderDatabase(holder, rig->db.settings());
    QSqlQuery hold(holder);
    expectNoSecondLabel(
        [&] {
            ASSERT_TRUE(hold.exec(QStringLiteral("START TRANSACTION")));
            ASSERT_TRUE(hold.exec(QStringLiteral("SELECT id FROM eksemplar WHERE id IN (1, 2) FOR UPDATE")));
        },
        [] {},
        [&] {
            EXPECT_EQ(server().sql(
                          QStringLiteral("SELECT IS_FREE_LOCK('etiketpost:vareflow:%1')").arg(goodsFlowCode)),
                      "0\n")
                << "the turn on the label waits for the stamp";
            hold.exec(QStringLiteral("ROLLBACK"));
        });
    hold = QSqlQuery();
    holder.close();
    holder = {};
    QSqlDatabase::removeDatabase(QStringLiteral("row-holder"));
}

// A server whose global sql_mode is not strict: the station's own sessions still are, so text is
// refused, never bent into "?" or cut.
TEST(ServerWithoutStrictMode, TextTheColumnsCannotHoldIsRefusedNotBent) {
    server().start();
    server().sql(QStringLiteral("SET GLOBAL sql_mode = ''"));
    WorkNoteImportRig rig({QStringLiteral("greek-work-note.sql")}, server().socket());
    EXPECT_THROW(rig.importWorkNote(QStringLiteral("20888")), data::StationError);

    QSqlQuery write(rig.dm.connection());
    EXPECT_FALSE(
        write.exec(QStringLiteral("UPDATE eksemplar SET filial = 'ΑΘΗΝΑ 🙂' WHERE id = 500")));
    EXPECT_FALSE(
        write.exec(QStringLiteral("UPDATE eksemplar SET materialenr = REPEAT('1', 30) WHERE id = 500")));
    server().sql(QStringLiteral("SET GLOBAL sql_mode = DEFAULT"));

    EXPECT_EQ(
        rig.db.sql(QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE ordrenr = '20888' OR "
                                  "filial LIKE '%?%' OR materialenr LIKE '%?%' OR LENGTH(materialenr) > 10")),
        QStringLiteral("0\n"));
}

// Two stations, each a process of its own, scan the same goods-flow labels at the same moment, so that
// they meet on every label: through CUPS, whose jobs the station follows, and through Qt's printer, the
// Windows path, where the spooler tells nothing of a label once it has it and a label counts as out at
// once, while the station's turn on its goods-flow label still lasts until its copies are stamped.
class TwoStations : public ::testing::TestWithParam<labels::SystemLabelPrintTarget::Route> {};

TEST_P(TwoStations, ScanningTheSameGoodsFlowLabelsAtOnceLabelEveryCopyExactlyOnce) {
    server().start();
    printer().start();
    printer().accept(defaultQueue);
    PrinterSettingsSandbox printerChoices;
    TestOrderDatabase db({QStringLiteral("two-copy-goods-flow-labels.sql")}, server().socket());
    expectEveryCopyLabelledOnce(db, printer(), {server().socket(), server().socket()}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(PrintRoutes, TwoStations,
                         ::testing::Values(labels::SystemLabelPrintTarget::Route::OwnPrintSystem,
                                           labels::SystemLabelPrintTarget::Route::QtPrinter),
                         [](const ::testing::TestParamInfo<labels::SystemLabelPrintTarget::Route>& route) {
                             return route.param == labels::SystemLabelPrintTarget::Route::QtPrinter
                                        ? std::string("QtPrinter")
                                        : std::string("Cups");
                         });

} // namespace
