/*
 * Runs whole copies through the engine's preparation and judges the order of its steps by what
 * each one leaves behind: the number, code and stamp in the database, the printed labels, the
 * operator's messages and the station's display. Copies that stop part-way, for want of an order
 * line, a label type or a layout, show which steps had already run. The rig keeps its database and
 * its records from one prepare call to the next, so tests with several calls build on the earlier
 * ones. The last tests cover the title measurement and the reminder about an extra classification
 * mark.
 */
#include "EngineRig.h"
#include "engine/OperatorTexts.h"

#include <gtest/gtest.h>

using namespace etiketpost;

// The order of PrepareCopy's steps, seen from the database, the printed labels and the station.

namespace {

// Each test gets a rig of its own, whose series starts with 5000 free numbers; the counts expected
// below are worked out from that.
class PrepareCopy : public ::testing::Test {
protected:
    // Number, code and stamp joined by bars, read straight from the database; an empty string if
    // there is no such copy.
    QString copy(int id) const {
        return rig.db
            .sql(QStringLiteral("SELECT CONCAT(materialenr, '|', vksbarcode, '|', "
                                "IF(klargjort IS NULL, 'unstamped', 'stamped')) FROM eksemplar WHERE id = %1")
                     .arg(id))
            .trimmed();
    }

    EngineRig rig;
};

TEST_F(PrepareCopy, NumbersStampsPrintsAndShowsTheNumbersLeft) {
    rig.prepare(106, {}, false, QStringLiteral("I000123456"));

    EXPECT_EQ(copy(106), "1000000007|I000123456|stamped");
    ASSERT_EQ(rig.printed.printed.size(), 1u);
    EXPECT_EQ(rig.printed.last().component(QStringLiteral("Stregkode")).text, QStringLiteral("1000000007"));
    // One of the 5000 numbers went to this copy, which leaves 4999.
    EXPECT_EQ(rig.station.remainingText, QStringLiteral("4999 numre tilbage"));
    EXPECT_FALSE(rig.station.remainingRed);
    EXPECT_TRUE(rig.op.messages.isEmpty());
}

TEST_F(PrepareCopy, ACopyWithoutItsOrderLineIsNumberedButNotLabelledNorCounted) {
    rig.prepare(140);

    EXPECT_EQ(copy(140), "1000000007||unstamped");
    EXPECT_TRUE(rig.printed.printed.empty());
    EXPECT_TRUE(rig.op.messages.isEmpty());
    // The display was never written to: the preparation ended before that step, although a number
    // had been taken.
    EXPECT_TRUE(rig.station.remainingText.isEmpty());
}

TEST_F(PrepareCopy, AnUnknownTypeIsToldAfterTheRemindersAndTheCopyKeepsItsNumber) {
    rig.station.options.rfid = true;
    rig.station.reminderVisible = true; // left from the copy before
    rig.prepare(106);                   // rfid_1 prints; the next copy's type has no layout
    // Cleared so that the text checked below can only come from the second copy.
    rig.station.remainingText.clear();
    rig.prepare(111);

    EXPECT_EQ(rig.op.messages.last(), engine::texts::unknownLabelType.arg(QStringLiteral("rfid_vuzuzid")));
    EXPECT_FALSE(rig.station.reminderVisible) << "the reminders ran";
    // Still 4999 after two preparations: copy 106 took a number and copy 111 took none. The text
    // being back also shows that the display step runs even though no label could be made.
    EXPECT_EQ(rig.station.remainingText, QStringLiteral("4999 numre tilbage"));
    EXPECT_EQ(rig.printed.printed.size(), 1u);
}

TEST_F(PrepareCopy, WithoutLabelTypeNothingIsPrintedAndTheNumbersLeftStayAsShown) {
    // With RFID on, a label would involve the reader, so the empty reader log below shows that the
    // preparation stopped before getting that far.
    rig.station.options.rfid = true;
    rig.prepare(121);

    EXPECT_EQ(rig.op.messages, QStringList{engine::texts::noLabelType.arg(QStringLiteral("KNONE"))});
    EXPECT_TRUE(rig.printed.printed.empty());
    EXPECT_TRUE(rig.readerLog().isEmpty()) << "no reader call for a copy without label";
    EXPECT_TRUE(rig.station.remainingText.isEmpty());
}

// A copy that took a number and stopped before the display leaves no count behind: a later scan that
// takes none shows the series as it stands then, not as that take read it.
TEST_F(PrepareCopy, ACountThatWasNotShownIsNotShownByALaterScan) {
    // Without its number the copy has to take one, which reads a count of 4999 that never reaches
    // the display.
    rig.db.sql(QStringLiteral("UPDATE eksemplar SET materialenr = '' WHERE id = 121"));
    rig.prepare(121); // its customer has no label type
    ASSERT_EQ(copy(121), "1000000007||unstamped") << "numbered before it stopped";
    rig.db.sql(
        QStringLiteral("UPDATE sekvensnr SET naeste = naeste + 10 WHERE name = ''")); // another station
    // Copy 101 already has a number and takes none, so the count must be read afresh: 5000 less
    // the one taken and the other station's ten is 4989. A count kept from the earlier scan would
    // show 4999.
    rig.prepare(101);
    EXPECT_EQ(rig.station.remainingText, QStringLiteral("4989 numre tilbage"));
}

// What PrepareCopy hands back, so that the copy list needs no second read: the number the copy holds
// afterwards, and whether its label came out.
TEST_F(PrepareCopy, TellsTheNumberTheCopyHoldsAndWhetherItsLabelCameOut) {
    struct Case {
        int id;
        const char* customerNo;
        bool labelled;
        const char* what;
    };
    // Being labelled and having a number are independent: copy 140 has a number but no label, copy
    // 114 a label but no number.
    const Case cases[] = {
        {106, "", true, "numbered now and labelled"},
        {101, "", true, "labelled again with the number it had"},
        {140, "", false, "numbered, but no order line to label it with"},
        {121, "", false, "its customer has no label type"},
        {114, "K1", true, "a work-note copy without a number, labelled for the customer named"},
        {999, "", false, "no such copy"},
    };
    for (const Case& c : cases) {
        const engine::PreparedCopy prepared = rig.prepare(c.id, QString::fromLatin1(c.customerNo));
        // The id comes back as it was asked for, even for 999, which does not exist.
        EXPECT_EQ(prepared.id, QString::number(c.id)) << c.what;
        // Compared with the row as it stands after the call, so a number taken during the
        // preparation must be in the answer. For copy 999 the query finds nothing, and the answer
        // must be empty too.
        EXPECT_EQ(
            prepared.materialNumber,
            rig.db.sql(QStringLiteral("SELECT materialenr FROM eksemplar WHERE id = %1").arg(c.id)).trimmed())
            << c.what;
        EXPECT_EQ(prepared.labelled, c.labelled) << c.what;
    }
}

TEST_F(PrepareCopy, VerorizMeasuresTheTitleInTheFontAndWidthOfItsTitleField) {
    rig.prepare(113);

    ASSERT_EQ(rig.printed.printed.size(), 1u);
    const labels::LabelLayout& label = rig.printed.last();
    const labels::LabelComponent& title = label.component(QStringLiteral("Bibliografisk"));
    // The fake station keeps the arguments of the measurement, so text and font can be held
    // against the label that was really printed.
    EXPECT_EQ(rig.station.measuredText, title.text);
    EXPECT_EQ(rig.station.measuredFont, label.fontOf(title));
    EXPECT_DOUBLE_EQ(rig.station.measuredWidthMm, 59.5);
}

// Alarm and note are separate expectations: a school copy shows the note without sounding the
// alarm.
struct ReminderCase {
    const char* what;
    int copy;
    bool alarm;
    bool note;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReminderCase. Without it a case would be printed as raw bytes.
void PrintTo(const ReminderCase& c, std::ostream* os) {
    *os << c.what;
}

class ClassificationReminder : public PrepareCopy, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ClassificationReminder, AlarmsForBooksAndNotesBooksAndSchoolCopies) {
    const ReminderCase& c = GetParam();
    rig.prepare(c.copy);

    // Compares the whole list, so a second alarm for the same copy would fail as well.
    EXPECT_EQ(rig.op.alarms,
              c.alarm ? QStringList{QStringLiteral("sound|Bemærk - skal have ekstra klassemærke monteret.")}
                      : QStringList{});
    EXPECT_EQ(rig.station.reminderVisible, c.note);

    rig.prepare(101); // the next copy's label hides the note again
    EXPECT_FALSE(rig.station.reminderVisible);
}

// The second and fourth cases guard against reminding too often: a book whose mark is sk and a
// copy of another department get neither alarm nor note.
INSTANTIATE_TEST_SUITE_P(DorirCopies, ClassificationReminder,
                         ::testing::Values(ReminderCase{"book with mark 79.41", 131, true, true},
                                           ReminderCase{"book whose mark is sk", 132, false, false},
                                           ReminderCase{"school copy, one copy row", 133, false, true},
                                           ReminderCase{"copy of another department", 103, false, false}));

} // namespace
