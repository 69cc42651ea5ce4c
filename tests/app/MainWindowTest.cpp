#include "CapturingPrintTarget.h"
#include "MainWindowParts.h"
#include "StationFakes.h"
#include "data/OrderDatabaseSettings.h"
#include "data/TDM.h"
#include "rfid/ReaderPlugin.h"
#include "ui/ErrorBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// The window before start-up: what the operator's manual shows.
class MainWindowTest : public ::testing::Test {
protected:
    // A command run before start-up fails on the closed connection; its error box would wait for an
    // operator.
    MainWindowTest() {
        ui::ErrorBox::setPresenter([](const QString&) {});
    }
    ~MainWindowTest() override { ui::ErrorBox::setPresenter({}); }

    template <typename T> T* control(const char* name) {
        auto* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    data::TDM dm{data::OrderDatabaseSettings{}};
    rfid::ReaderPlugin reader{QStringLiteral("tvplugin")};
    FakeOperator op;
    CapturingPrintTarget printed;
    FakeClock clock{QDateTime(QDate(2019, 5, 22), QTime(10, 0))};
    labels::LabelReports reports;
    MainWindowParts parts{dm, op, reports, printed, clock, reader, app::CommandLineSwitches{}};
    app::TfAutoModt& window = parts.window;
};

TEST_F(MainWindowTest, ControlsCarryTheirNamesCaptionsAndDesignStates) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("VKS - Etiketpost - RFID  22-05-2019"));
    EXPECT_EQ(window.size(), QSize(810, 735));
    EXPECT_EQ(window.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(window.font().pixelSize(), 11);

    const struct {
        const char* name;
        const char* caption;
        bool shown;
    } buttons[] = {
        {"bVMLabel", "Søg på VM label", true},   {"Button3", "Søg salgsordrenr", true},
        {"bFindNav", "Søg arbejdsseddel", true}, {"bMatNr", "Find på Materialenr", true},
        {"bVarenr", "Søg købsordrenr", true},    {"bVisBibliografisk", "Vis bibliografisk", true},
        {"bVisPlotRyg", "Vis rygplotter", true}, {"bPrint", "Genudskriv label", true},
        {"bPrintAlle", "Genudskriv alle", true}, {"bCheckStat", "Check nummerserie", true},
        {"Button6", "Kontrollæs RFID", true},    {"Button1", "Start reader", false},
        {"Button5", "Skriv RFID", false},        {"Button7", "Tæl RFID", false},
        {"Button2", "Materialenummer", false},   {"Button4", "Button4", false},
    };
    for (const auto& b : buttons) {
        auto* button = control<QPushButton>(b.name);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
        EXPECT_EQ(!button->isHidden(), b.shown) << b.name;
    }
    EXPECT_TRUE(control<QPushButton>("bVMLabel")->isDefault());

    const struct {
        const char* name;
        const char* caption;
        bool ticked;
    } boxes[] = {
        {"cbRfid", "RFID labels", true},
        {"cbGennemsyn", "Gennemsyn", false},
        {"cbPlotRyg", "Dan ryglinier", false},
        {"cbLilleTop", "cbLilleTop", false},
        {"cbLilleTekst", "cbLilleTekst", false},
        {"cbStreg", "cbStreg", true},
        {"cbBindtal", "Bindtal", true},
        {"cbPause", "Pause mellem labels", false},
        {"cbKundeinfo", "Brug titelinfo fra kunden", false},
    };
    for (const auto& b : boxes) {
        auto* box = control<QCheckBox>(b.name);
        EXPECT_EQ(box->text(), QString::fromUtf8(b.caption)) << b.name;
        EXPECT_EQ(box->isChecked(), b.ticked) << b.name;
    }

    // Controls without a caption of their own are found by their names.
    const struct {
        const char* name;
        bool shown;
    } uncaptioned[] = {{"eStregkode", true}, {"DBGrid1", true}, {"TestMemo", true}, {"re1", false},
                       {"Memo1", false},     {"Memo2", false},  {"Husk", false},    {"Re", false}};
    for (const auto& u : uncaptioned) {
        auto* widget = control<QWidget>(u.name);
        EXPECT_EQ(widget->accessibleName(), QString::fromLatin1(u.name));
        EXPECT_EQ(!widget->isHidden(), u.shown) << u.name;
    }

    QMenu* filer = window.menuBar()->findChild<QMenu*>(QStringLiteral("Filer1"));
    ASSERT_NE(filer, nullptr);
    EXPECT_EQ(filer->title(), QStringLiteral("Filer"));
    QStringList items;
    for (const QAction* action : filer->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Vælg printer til alm label"),
                                  QStringLiteral("Vælg printer til label med alarm"),
                                  QStringLiteral("Vælg printer til stor RFID label"),
                                  QStringLiteral("Vælg printer til lille RFID label uden skillestreg"),
                                  QStringLiteral("Vælg printer til lille RFID label med skillestreg"),
                                  QStringLiteral("Vis statistik")}));
}

TEST_F(MainWindowTest, BusyDisablesExactlyTheEightSearchAndPrintButtons) {
    const QStringList eight = {"bVMLabel", "Button3", "bVisBibliografisk", "bMatNr",
                               "bVarenr",  "bPrint",  "bPrintAlle",        "bFindNav"};
    window.SetBusy(true);
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_EQ(button->isEnabled(), !eight.contains(button->objectName()))
            << button->objectName().toStdString();
    window.SetBusy(false);
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(MainWindowTest, EnterInTheScanFieldPressesTheDefaultButtonUnlessBusy) {
    auto* scanField = control<QLineEdit>("eStregkode");
    QSignalSpy pressed(control<QPushButton>("bVMLabel"), &QPushButton::clicked);
    QTest::keyClicks(scanField, QStringLiteral("I000123456"));
    QTest::keyClick(scanField, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);

    window.SetBusy(true);
    QTest::keyClick(scanField, Qt::Key_Enter);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(MainWindowTest, TheOperatorsClickOnRfidLabelsRecoloursThePanels) {
    auto* rfid = control<QCheckBox>("cbRfid");
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    const auto panelColours = [this] {
        QList<QColor> colours;
        for (const char* name : {"Panel1", "Panel2", "Panel3"})
            colours << control<QWidget>(name)->palette().color(QPalette::Window);
        return colours;
    };
    QTest::mouseClick(rfid, Qt::LeftButton);
    EXPECT_FALSE(rfid->isChecked());
    EXPECT_EQ(panelColours(), QList<QColor>(3, buttonFace));
    QTest::mouseClick(rfid, Qt::LeftButton);
    EXPECT_EQ(panelColours(), QList<QColor>(3, QColor(Qt::green)));
}

} // namespace
