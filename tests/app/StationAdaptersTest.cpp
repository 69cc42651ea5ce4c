/*
 * Calls the operator's dialogs and the window's displays through the interfaces the engine uses,
 * and checks the real widgets. For a blocking dialog, whileModal() queues the answer first and
 * then opens the dialog, whose own event loop runs the answer. The display tests call the engine's
 * Station interface and read the window. The last two cover the wait for an empty reader field:
 * once through the tag writer with a closed window, once through the box that lets the operator
 * give up.
 */
#include "CapturingPrintTarget.h"
#include "MainWindowParts.h"
#include "StationFakes.h"
#include "app/DialogOperator.h"
#include "app/OperatorTexts.h"
#include "app/QtDanishTexts.h"
#include "data/CustomerLabelProfile.h"
#include "data/OrderDatabaseSettings.h"
#include "data/TDM.h"
#include "engine/OperatorTexts.h"
#include "engine/RfidTagWriter.h"
#include "labels/render/TextBoxGeometry.h"
#include "rfid/ReaderPlugin.h"
#include "station/OperatorTexts.h"
#include "ui/TfAlarm.h"
#include "ui/TfSelectKunde.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace etiketpost;

// The operator's dialogs and the window's displays as the engine reaches them.

namespace {

class StationAdapters : public ::testing::Test {
protected:
    // Runs `answer` on the modal window that `ask` opens; `answer` must close it.
    template <typename Ask> auto whileModal(Ask ask, const std::function<void(QWidget*)>& answer) {
        // A zero timer fires only when an event loop runs, and the next one is the dialog's own
        // inside ask(). Queued after ask(), the answer would come too late, as that call returns
        // only once the dialog has closed. With the window as context, the answer is dropped if
        // the window goes first.
        QTimer::singleShot(0, &window, [answer] { answer(QApplication::activeModalWidget()); });
        return ask();
    }

    data::TDM dm{data::OrderDatabaseSettings{}};
    // Given without the lib prefix and the .so ending; the test that calls load() expects this
    // form to be found too. Until then the plug-in is not loaded.
    rfid::ReaderPlugin reader{QStringLiteral(ETIKETPOST_BIN_DIR "/tvplugin")};
    ui::TfAlarm alarm{nullptr, [] {}};
    ui::TfSelectKunde prompt;
    // op takes the two dialogs above and parts takes op, so the order of these members matters.
    // The tests compare the modal window with alarm and prompt to see that op opens these very
    // objects.
    app::DialogOperator op{alarm, prompt};
    CapturingPrintTarget printed;
    FakeClock clock{QDateTime::currentDateTime()};
    labels::LabelReports reports;
    MainWindowParts parts{dm, op, reports, printed, clock, reader, app::CommandLineSwitches{}};
    app::TfAutoModt& window = parts.window;
    engine::Station& station = parts.session.displays();
};

TEST_F(StationAdapters, MessagesAndTheRetryQuestionAreModalBoxes) {
    // Copied out while the box is open, since the box cannot be relied on after the call returns.
    QString text;
    whileModal([&] { op.showMessage(QStringLiteral("Ukendt labeltype: x")); },
               [&](QWidget* modal) {
                   auto* box = qobject_cast<QMessageBox*>(modal);
                   ASSERT_NE(box, nullptr);
                   text = box->text();
                   EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
                   box->button(QMessageBox::Ok)->click();
               });
    EXPECT_EQ(text, QStringLiteral("Ukendt labeltype: x"));

    // Both ways out of the box: Retry must give true and Cancel false.
    for (const auto answer : {QMessageBox::Retry, QMessageBox::Cancel}) {
        const bool retry = whileModal(
            [&] { return op.askRetry(engine::texts::tagWriteFailedCaption, QStringLiteral("Prøv igen ?")); },
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->windowTitle(), engine::texts::tagWriteFailedCaption);
                EXPECT_EQ(box->standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
                box->button(answer)->click();
            });
        EXPECT_EQ(retry, answer == QMessageBox::Retry);
    }
}

// The station loads Qt's Danish texts at start, as StationApplication does here.
TEST_F(StationAdapters, TheReadersQuestionHasDanishButtons) {
    // The captions of standard buttons come from Qt's own translations; without the Danish ones
    // they would stay Retry and Cancel.
    ASSERT_TRUE(app::installQtDanishTexts(*QApplication::instance()))
        << "qtbase_da is missing: install qt6-translations-l10n";
    QStringList buttons;
    whileModal(
        [&] { return op.askRetry(engine::texts::tagWriteFailedCaption, engine::texts::tagWriteFailed); },
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            buttons << box->button(QMessageBox::Retry)->text() << box->button(QMessageBox::Cancel)->text();
            box->button(QMessageBox::Cancel)->click();
        });
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Prøv igen"), QStringLiteral("Annuller")}));
}

TEST_F(StationAdapters, ThePauseClosesWithEnter) {
    QString text;
    whileModal([&] { op.pauseBetweenLabels(); },
               [&](QWidget* modal) {
                   text = qobject_cast<QMessageBox*>(modal)->text();
                   QTest::keyClick(modal, Qt::Key_Return);
               });
    EXPECT_EQ(text, app::texts::pauseBetweenLabels);
}

TEST_F(StationAdapters, AlarmAndCustomerPromptAreTheirDialogs) {
    QString warning;
    whileModal([&] { op.showAlarm(QStringLiteral("Bemærk"), true); },
               [&](QWidget* modal) {
                   ASSERT_EQ(modal, &alarm);
                   warning = alarm.findChild<QLabel*>(QStringLiteral("Label1"))->text();
                   QTest::keyClick(modal, Qt::Key_Escape);
               });
    EXPECT_EQ(warning, QStringLiteral("Bemærk"));

    const QString customer = whileModal([&] { return op.askCustomerNumber(); },
                                        [&](QWidget* modal) {
                                            ASSERT_EQ(modal, &prompt);
                                            QTest::keyClicks(prompt.findChild<QLineEdit*>("eKundeNr"), "K77");
                                            // Closing the prompt is enough to answer it: the text
                                            // typed so far is returned.
                                            prompt.close();
                                        });
    EXPECT_EQ(customer, QStringLiteral("K77"));
}

TEST_F(StationAdapters, TheWindowShowsWhatTheEngineReports) {
    auto* remaining = window.findChild<QLabel*>(QStringLiteral("lTilbage"));
    // The colour follows the flag and not the number in the text. The second call, with false,
    // shows that the red is taken back again.
    station.showRemainingNumbers(QStringLiteral("999 numre tilbage"), true);
    EXPECT_EQ(remaining->text(), QStringLiteral("999 numre tilbage"));
    EXPECT_EQ(remaining->palette().color(QPalette::Window), QColor(Qt::red));
    station.showRemainingNumbers(QStringLiteral("1000 numre tilbage"), false);
    EXPECT_EQ(remaining->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));

    station.setClassificationReminderVisible(true);
    // isHidden() tells the widget's own state. isVisible() would be false whatever the reminder
    // does, because the window itself is not shown here.
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Husk"))->isHidden());

    station.appendRfidLog(station::texts::readerReady);
    EXPECT_EQ(window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(),
              station::texts::readerReady);
    // Setting replaces the text and appending starts a new line, hence the line break between the
    // two expected texts.
    station.setProgressText(station::texts::searchingErp);
    station.appendProgressLine(station::texts::erpAnswered);
    auto* progress = window.findChild<QPlainTextEdit*>(QStringLiteral("TestMemo"));
    EXPECT_EQ(progress->toPlainText(), QStringLiteral("Søger i Navision....\nSvar fra Nav"));
}

TEST_F(StationAdapters, TheProgressMemoShowsWrappedTitlesAsMeasuredAndKeepsShowingThem) {
    const QFont font(QStringLiteral("Arial"), 10);
    const QString longTitle =
        QStringLiteral("Kristiansen-Møllergaard, Anne-Sofie\rEn meget lang titel om havet, "
                       "himlen og alle de små ting derimellem\rSerien om de store fortællinger");
    // The result is the index of the last line, counted from 0: one short line gives 0, and a
    // carriage return makes it 1. The long title has two returns, so without wrapping it would
    // give 2; at least 5 means that width 40 breaks it three more times.
    EXPECT_EQ(labels::lastWrappedLine(QStringLiteral("Solen"), font, 40), 0);
    EXPECT_EQ(labels::lastWrappedLine(QStringLiteral("Lind, Ole\rHavets sang"), font, 40), 1);
    EXPECT_GE(labels::lastWrappedLine(longTitle, font, 40), 5);
    station.showMeasuredText(longTitle, font, 40);

    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("TestMemo"));
    EXPECT_EQ(memo->toPlainText(), QString(longTitle).replace(QChar(13), u'\n'));
    EXPECT_EQ(memo->font(), font);
    // The whole text is selected. Each line break counts as one character in the selection, so the
    // lengths agree.
    EXPECT_EQ(memo->textCursor().selectedText().size(), longTitle.size());
}

TEST_F(StationAdapters, AClosingWindowStopsTheWaitForAnEmptyField) {
    QTemporaryDir readerFolder;
    // Must be set before load(), so that the plug-in finds this folder.
    qputenv("TVPLUGIN_SIM_DIR", QFile::encodeName(readerFolder.path()));
    QFile field(readerFolder.filePath(QStringLiteral("field")));
    // A tag lies in the simulated field, so the wait for an empty one would not end by itself.
    ASSERT_TRUE(field.open(QIODevice::WriteOnly) && field.write("E0040100AABBCCDD\n") > 0);
    // Closing writes the buffered line to disk, where the plug-in can read it.
    field.close();

    ASSERT_TRUE(reader.load());
    data::CustomerLabelProfile customer;
    customer.rfid_bibnr = QStringLiteral("715700");

    // The window closes before the wait begins, so PrepareReader() has to notice this by itself
    // and return false with the tag still in the field.
    window.close();
    EXPECT_FALSE(parts.session.engine().tagWriter().PrepareReader(customer))
        << "the copy gives up at once, without a box";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The variable outlives the test, but the folder it names does not.
    qunsetenv("TVPLUGIN_SIM_DIR");
}

TEST_F(StationAdapters, AWaitForAnEmptyFieldOffersABoxThatGivesItUp) {
    // Looks the box up afresh at each call, because it comes and goes during the test. The cast
    // gives both returns the same type, which a lambda without a declared return type needs.
    const auto box = [] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown->objectName() == QStringLiteral("EmptyFieldWait"))
                return qobject_cast<QMessageBox*>(shown);
        return static_cast<QMessageBox*>(nullptr);
    };
    // The argument tells how far the wait has come: at 500 there is no box yet, at 3000 there is
    // one.
    EXPECT_TRUE(op.keepWaitingForEmptyField(500));
    EXPECT_EQ(box(), nullptr) << "a tag taken out at once needs no box";

    // The call returns while the box is open, so the wait can go on looking at the field. The
    // operator's answer therefore shows only in the result of the next call, at 3050.
    EXPECT_TRUE(op.keepWaitingForEmptyField(3000));
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->text(), engine::texts::removeTag);
    EXPECT_EQ(box()->windowModality(), Qt::ApplicationModal);
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_FALSE(op.keepWaitingForEmptyField(3050)) << "Escape gives the copy up";

    // Ends this wait: the box must be gone at once and the refusal forgotten, or the next copy
    // would be given up before it began.
    op.emptyFieldWaitOver();
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(op.keepWaitingForEmptyField(0)) << "the next copy waits afresh";
    EXPECT_TRUE(op.keepWaitingForEmptyField(4000));
    box()->buttons().value(0)->click();
    EXPECT_FALSE(op.keepWaitingForEmptyField(4050)) << "so does Annuller";
    op.emptyFieldWaitOver();
}

} // namespace
