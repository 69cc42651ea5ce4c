#include "ui/TfAlarm.h"
#include "ui/TfSelectKunde.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// Runs the steps while the dialog that the call opens is showing, then the call itself.
void whileShowing(const std::function<void()>& steps, const std::function<void()>& call) {
    QTimer::singleShot(0, steps);
    call();
}

struct AlarmCase {
    const char* name;
    bool sound;
    bool closeWithEscape; // else the close box
};

class AlarmTest : public ::testing::TestWithParam<AlarmCase> {};

TEST_P(AlarmTest, BeepsOnlyWithSoundAndClosesOnlyOnEscapeOrCloseBox) {
    const AlarmCase c = GetParam();
    int beeps = 0;
    ui::TfAlarm alarm(nullptr, [&beeps] { ++beeps; });
    auto* timer = alarm.findChild<QTimer*>(QStringLiteral("Timer1"));
    bool stillOpenAfterOtherKeys = false;
    whileShowing(
        [&] {
            if (c.sound) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return beeps >= 2; }, 5000));
            } else {
                QTest::qWait(1200);
            }
            for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
                QTest::keyClick(&alarm, key);
            stillOpenAfterOtherKeys = alarm.isVisible();
            if (c.closeWithEscape)
                QTest::keyClick(&alarm, Qt::Key_Escape);
            else
                alarm.close();
        },
        [&] { alarm.ShowAlarm(QStringLiteral("Bemærk - skal have ekstra klassemærke monteret."), c.sound); });

    EXPECT_TRUE(stillOpenAfterOtherKeys);
    EXPECT_FALSE(alarm.isVisible());
    EXPECT_FALSE(timer->isActive()) << "the beeping ends with the dialog";
    if (!c.sound) {
        EXPECT_EQ(beeps, 0);
    }
    EXPECT_EQ(alarm.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Bemærk - skal have ekstra klassemærke monteret."));
}

INSTANTIATE_TEST_SUITE_P(Alarm, AlarmTest,
                         ::testing::Values(AlarmCase{"SoundClosedWithEscape", true, true},
                                           AlarmCase{"SilentClosedWithCloseBox", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectKundeTest, HandsBackTheTypedNumberHoweverClosedAndOffersItAgain) {
    ui::TfSelectKunde prompt;
    auto* eKundeNr = prompt.findChild<QLineEdit*>(QStringLiteral("eKundeNr"));
    QString typed;
    whileShowing(
        [&] {
            QTest::keyClicks(eKundeNr, QStringLiteral("72604"));
            prompt.close();
        },
        [&] { typed = prompt.AskCustomerNumber(); });
    EXPECT_EQ(typed, QStringLiteral("72604"));

    QString offeredAgain;
    whileShowing(
        [&] {
            offeredAgain = eKundeNr->text();
            QTest::keyClick(eKundeNr, Qt::Key_Return); // the default button OK
        },
        [&] { typed = prompt.AskCustomerNumber(); });
    EXPECT_EQ(offeredAgain, QStringLiteral("72604"));
    EXPECT_EQ(typed, QStringLiteral("72604"));
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
}

} // namespace
