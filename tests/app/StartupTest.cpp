/*
 * Starts the station with different command lines, reader answers and databases, and checks what
 * the operator meets afterwards. A Station is built first, its reader files are written next, and
 * start() then shows the window, which is when the reader is initialised. Host, boxes, panels,
 * logs and focus are read only after that. The tests share one database per suite with three spine
 * colours, apart from the one that needs a database without them.
 */
#include "MainWindowParts.h"
#include "StationFakes.h"
#include "TestOrderDatabase.h"
#include "app/TfAutoModt.h"
#include "data/SystemClock.h"
#include "data/TDM.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/SystemLabelPrintTarget.h"
#include "rfid/ReaderPlugin.h"
#include "spine/SpineColour.h"
#include "spine/SpineJobTable.h"
#include "spine/SpineJobsSession.h"
#include "spine/ui/TfAutoRyg.h"
#include "station/OperatorTexts.h"
#include "ui/ErrorBox.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

namespace {

// Two distinct names, so that the host left in the settings tells whether the test switch took
// effect.
const QString productionHost = QStringLiteral("ordre.vks.local");
const QString testHost = QStringLiteral("ordretest.vks.local");
const QString simulatedReader = QStringLiteral(ETIKETPOST_BIN_DIR "/libtvplugin.so");

// The station as main() puts it together, on a test database and the simulated reader, whose
// control folder this object owns. Errors that reach the error box are collected.
class Station {
public:
    // The settings come by value, so the comma expression can put in the two host names before dm
    // takes them. The members are initialised in the order of their declarations below: dm and the
    // reader exist before parts, and main and spineJobs refer into parts.
    Station(data::OrderDatabaseSettings settings, const QStringList& arguments,
            const QString& plugin = simulatedReader)
        : dm((settings.host = productionHost, settings.testHost = testHost, settings)), reader(plugin),
          parts(dm, op, reports, printTarget, clock, reader, app::CommandLineSwitches::parse(arguments)),
          main(parts.window), spineJobs(parts.spineJobs) {
        // The simulated reader finds its control folder through this variable. It belongs to the
        // whole process, so each Station points it to its own folder, before start() brings the
        // reader into use.
        qputenv("TVPLUGIN_SIM_DIR", readerFolder.path().toLocal8Bit());
        ui::ErrorBox::setPresenter([this](const QString& text) { errors << text; });
    }
    // The presenter is global and captures this object; left in place, a later error would write
    // to a list that no longer exists.
    ~Station() { ui::ErrorBox::setPresenter({}); }

    // Call before start(), which is when the reader gives its answer. The file is closed on
    // return, so the content is on disk by then. A failed ASSERT leaves only this helper, and the
    // test continues with the failure recorded.
    void setReaderFile(const char* name, const QByteArray& content) {
        QFile file(readerFolder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A missing log reads as empty, so a reader that was never called simply lacks the entry
    // looked for.
    QString readerLog() const {
        QFile file(readerFolder.filePath(QStringLiteral("log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // The old text goes in before the window shows, so that a test can see start-up select it.
    // Without an active window QApplication::focusWidget() would be null and the focus checks
    // could not work.
    void start() {
        main.findChild<QLineEdit*>(QStringLiteral("eStregkode"))->setText(QStringLiteral("gammel scanning"));
        main.show();
        QApplication::setActiveWindow(&main);
    }

    template <typename T> T* control(const char* name) const {
        return main.findChild<T*>(QString::fromLatin1(name));
    }
    // Splitting an empty text gives one empty string, not an empty list, so the empty memo is
    // handled apart to compare equal to {}.
    QStringList rfidLog() const {
        const QString text = control<QPlainTextEdit>("Memo1")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
    QList<QColor> panelColours() const {
        QList<QColor> colours;
        for (const char* name : {"Panel1", "Panel2", "Panel3"})
            colours << control<QWidget>(name)->palette().color(QPalette::Window);
        return colours;
    }

    // Declared ahead of the reader and the parts, so the folder is removed only after they are
    // gone.
    QTemporaryDir readerFolder;
    QStringList errors;
    data::TDM dm;
    rfid::ReaderPlugin reader;
    // The engine's and the spine window's operator, printing and clock, unused by start-up.
    FakeOperator op;
    labels::LabelReports reports;
    labels::SystemLabelPrintTarget printTarget;
    data::SystemClock clock;
    MainWindowParts parts;
    app::TfAutoModt& main;
    spine::SpineJobsSession& spineJobs;
    spine::TfAutoRyg& spine = parts.spineWindow;
};

class StartupTest : public ::testing::Test {
protected:
    // Runs once per suite; StartupCaseTest inherits it, so that suite gets a database of its own.
    // Blå has id 2 but comes first by name: taking the first colour in id order would give Rød and
    // fail the check of the current colour.
    static void SetUpTestSuite() {
        db = std::make_unique<TestOrderDatabase>();
        db->sql(QStringLiteral("INSERT INTO plotfarver (id, navn, grundfarve, skriftfarve) VALUES "
                               "(2, 'Blå', '0,0,255', '255,255,255'), (1, 'Rød', '255,0,0', '0,0,0'), "
                               "(3, 'Gul', '255,255,0', '0,0,0');"));
    }
    // Releases the database while the tests still run, not at static destruction after main().
    static void TearDownTestSuite() { db.reset(); }

    static std::unique_ptr<TestOrderDatabase> db;
};

std::unique_ptr<TestOrderDatabase> StartupTest::db;

struct StartupCase {
    const char* name;
    QStringList arguments;
    QByteArray initStatus; // the simulated reader's answer to the initialisation; empty: 0
    QString expectedHost;
    bool gennemsyn;
    bool rfid; // "RFID labels" ticked and enabled, panels lime
    QStringList rfidLog;
};

const QStringList readerReady = {QStringLiteral("RFID Init: 0"), station::texts::readerReady};

// The rows pin down where a switch counts: "test" works as the first argument but not as the
// second, "gs" works as either, and "norfid" is given second and third. Capitals do not match, so
// "TEST" leaves the production host. A reader that answers 3 is logged as not ready, yet RFID
// stays ticked.
const StartupCase startupCases[] = {
    {"NoArguments", {}, {}, productionHost, false, true, readerReady},
    {"GsAlone", {"gs"}, {}, productionHost, true, true, readerReady},
    {"GsSecond", {"x", "gs"}, {}, productionHost, true, true, readerReady},
    {"TestSecondIsNoTestHost", {"x", "test"}, {}, productionHost, false, true, readerReady},
    {"TestNorfid", {"test", "norfid"}, {}, testHost, false, false, {}},
    {"TestInCapitals", {"TEST"}, {}, productionHost, false, true, readerReady},
    {"AllThree", {"test", "gs", "norfid"}, {}, testHost, true, false, {}},
    {"ReaderNotReady",
     {},
     "3",
     productionHost,
     false,
     true,
     {QStringLiteral("RFID Init: 3"), QStringLiteral("RFID læser IKKE klar. Status kode: 3")}},
};

class StartupCaseTest : public StartupTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(StartupCaseTest, SwitchesSetHostBoxesPanelsAndReader) {
    const StartupCase& c = GetParam();
    Station station(db->settings(), c.arguments);
    if (!c.initStatus.isEmpty())
        station.setReaderFile("init_status", c.initStatus);
    station.start();

    EXPECT_TRUE(station.errors.isEmpty()) << station.errors.join(u'\n').toStdString();
    EXPECT_EQ(station.dm.settings().host, c.expectedHost);
    EXPECT_EQ(station.control<QCheckBox>("cbGennemsyn")->isChecked(), c.gennemsyn);
    EXPECT_EQ(station.control<QCheckBox>("cbRfid")->isChecked(), c.rfid);
    EXPECT_EQ(station.control<QCheckBox>("cbRfid")->isEnabled(), c.rfid);
    // Qt::green is pure green (0, 255, 0); without RFID the panels keep the ordinary button
    // colour.
    const QColor panel = c.rfid ? QColor(Qt::green) : QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(station.panelColours(), QList<QColor>(3, panel));
    EXPECT_EQ(station.rfidLog(), c.rfidLog);
    EXPECT_EQ(station.readerLog().contains(QStringLiteral("gl_initreader")), c.rfid)
        << "the reader is initialised exactly when RFID is available";

    // The spine window is ready, its jobs left for its first showing, and the scan field waits for the
    // next scan.
    EXPECT_FALSE(station.spineJobs.isJobTableOpen());
    EXPECT_EQ(station.spineJobs.currentColour().name, QStringLiteral("Blå"));
    auto* scanField = station.control<QLineEdit>("eStregkode");
    EXPECT_EQ(scanField->selectedText(), QStringLiteral("gammel scanning"));
    EXPECT_EQ(QApplication::focusWidget(), scanField);
}

// The case name becomes part of the test's name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Switches, StartupCaseTest, ::testing::ValuesIn(startupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, AReaderPlugInThatCannotBeLoadedIsLoggedAndStartUpGoesOn) {
    Station station(db->settings(), {}, QStringLiteral("/nonexistent/libtvplugin.so"));
    station.start();
    EXPECT_TRUE(station.errors.isEmpty());
    ASSERT_EQ(station.rfidLog().size(), 1);
    EXPECT_TRUE(station.rfidLog()[0].startsWith(QStringLiteral("RFID plug-in kan ikke indlæses: ")));
    // Something must follow the fixed words: the reason why loading failed.
    EXPECT_GT(station.rfidLog()[0].size(), QStringLiteral("RFID plug-in kan ikke indlæses: ").size());
    EXPECT_TRUE(station.control<QCheckBox>("cbRfid")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), station.control<QLineEdit>("eStregkode"));
}

TEST_F(StartupTest, AFailedConnectionShowsTheClientsTextAndSkipsTheRest) {
    data::OrderDatabaseSettings unreachable = db->settings();
    unreachable.socket = QStringLiteral("/nonexistent/mysqld.sock");
    // All three switches are given to show on which side of the connection each takes effect:
    // "test" and "gs" before it, "norfid" after it.
    Station station(unreachable, {"test", "gs", "norfid"});
    station.start();

    ASSERT_EQ(station.errors.size(), 1);
    EXPECT_TRUE(station.errors[0].contains(QStringLiteral("/nonexistent/mysqld.sock")))
        << station.errors[0].toStdString();
    EXPECT_TRUE(station.main.isVisible());
    EXPECT_EQ(station.dm.settings().host, testHost);
    EXPECT_TRUE(station.control<QCheckBox>("cbGennemsyn")->isChecked()) << "set before the connection";
    // Nothing after the connection ran: the box keeps its design state despite "norfid".
    EXPECT_TRUE(station.control<QCheckBox>("cbRfid")->isChecked());
    EXPECT_TRUE(station.control<QCheckBox>("cbRfid")->isEnabled());
    EXPECT_TRUE(station.rfidLog().isEmpty());
    // A model without a table name was never set up. isJobTableOpen() could not tell, being false
    // after a good start as well.
    EXPECT_TRUE(station.spineJobs.jobs().tableName().isEmpty());
    EXPECT_TRUE(station.spine.findChild<ui::RadioGroup*>(QStringLiteral("Color"))->items().isEmpty());
}

TEST_F(StartupTest, NoSpineColoursLeaveTheGroupEmptyAndStartUpGoesOn) {
    // A database of its own, without the colours that the suite's database holds.
    TestOrderDatabase empty;
    Station station(empty.settings(), {});
    station.start();
    EXPECT_TRUE(station.errors.isEmpty()) << station.errors.join(u'\n').toStdString();
    EXPECT_EQ(station.spine.findChild<ui::RadioGroup*>(QStringLiteral("Color"))->itemIndex(), -1);
    EXPECT_EQ(station.spineJobs.currentColour(), spine::SpineColour{});
    EXPECT_EQ(station.rfidLog(), readerReady);
    EXPECT_EQ(QApplication::focusWidget(), station.control<QLineEdit>("eStregkode"));
}

} // namespace
