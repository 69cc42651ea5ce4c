/*
 * Checks how copies get their material numbers from a number series, how a goods-flow code claims
 * a copy, and when the prepared stamp is set, by running the assignment against a test database
 * and reading the rows back with SQL. A take moves the series on first and the copy is written
 * afterwards, so a copy lost in between leaves a gap and not a duplicate. SQL triggers play the
 * other station, the refused update and the slow server at that very point. The scan tests number
 * several copies ahead and pass one ScanNumbering from call to call, which carries the claimed
 * copies and the count last read. A fake operator and a fake station record what is told and
 * shown.
 */
#include "engine/MaterialNumberAssignment.h"
#include "StationFakes.h"
#include "TestOrderDatabase.h"
#include "data/CopyStore.h"
#include "data/OperatorTexts.h"
#include "data/StationError.h"

#include <gtest/gtest.h>
#include <optional>

using namespace etiketpost;

namespace {

const QString noNumbersLeft = data::texts::numbersUsedUp;

// The copies with those ids that exist, each as the preparation reads it.
QList<data::StoredCopy> readCopies(data::TDM& dm, const QStringList& ids) {
    // The result follows the order of the ids, and an id without a row leaves no placeholder, so
    // the list can be shorter than the ids and must not be matched to them by position.
    QList<data::StoredCopy> copies;
    for (const QString& id : ids)
        if (std::optional<data::StoredCopy> copy = data::CopyStore(dm.connection()).copy(id))
            copies << *copy;
    return copies;
}

// The member order matters: dm_ is built from the settings of db_, and assignment_ from dm_ and
// the two fakes, so each has to be declared after what it uses. GoogleTest builds the fixture anew
// for each test, and the expected numbers count on that: series 1 starts at 100000000 and series 2
// at 300000000.
class MaterialNumbers : public ::testing::Test {
protected:
    MaterialNumbers() : db_({QStringLiteral("material-number-copies.sql")}), dm_(db_.settings()) {
        // Members are built before this body runs, so assignment_ is handed dm_ while it is still
        // unconnected; the connection has to be made here, before a test's first call.
        dm_.ConnectOrderDatabase(db_.settings().host);
    }

    // The copy's material number, goods-flow code and whether it carries a prepared stamp.
    QString copy(int id) const {
        // Reads over the test database's own access and not through dm_, so the checks see what
        // was really stored. The row comes back as id, tab, then the joined fields, for example
        // "1000000007|I000123456|unstamped"; two bars side by side mean an empty goods-flow code.
        const QStringList rows = db_.sql("SELECT id, CONCAT(materialenr, '|', vksbarcode, '|', "
                                         "IF(klargjort IS NULL, 'unstamped', 'stamped')) FROM eksemplar")
                                     .split(u'\n', Qt::SkipEmptyParts);
        for (const QString& row : rows)
            if (row.section(u'\t', 0, 0).toInt() == id)
                return row.section(u'\t', 1);
        // An id without a row gives an empty string, which differs from the "||unstamped" of a
        // copy that exists but has no number.
        return {};
    }
    // The copies as a scan reads them before it numbers them ahead.
    QList<data::StoredCopy> readNow(const QStringList& ids) { return readCopies(dm_, ids); }
    // One "id:next" pair for each series in id order. "1:100000000,2:300000000" is the untouched
    // state, so comparing the whole string also shows that the other series was left alone.
    QString nextNumbers() const {
        return db_.sql("SELECT GROUP_CONCAT(CONCAT(id, ':', naeste) ORDER BY id) FROM sekvensnr").trimmed();
    }

    TestOrderDatabase db_;
    data::TDM dm_;
    FakeOperator operator_;
    FakeStation station_;
    engine::MaterialNumberAssignment assignment_{dm_, operator_, station_};
};

using Outcome = engine::MaterialNumberAssignment::Outcome;

// The stored number is the series' next value with one more digit after it: 100000000 gives
// 1000000007, 100000001 gives 1000000015 and 100000002 gives 1000000023.
TEST_F(MaterialNumbers, AnUnnumberedCopyGetsTheNextNumberAndIsStampedOnlyOnceItsLabelIsOut) {
    // Stored numbers of nothing, blanks, and blanks with underscores all count as none.
    const QStringList expected = {"1000000007", "1000000015", "1000000023"};
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(assignment_.AssignMaterialNumber(QString::number(id), ""), Outcome::Assigned);
        // Taking the number must not stamp the copy by itself; the stamp comes only from the
        // separate StampPrepared call below.
        EXPECT_EQ(copy(id), expected[id - 1] + "||unstamped");
        assignment_.StampPrepared(QStringList{QString::number(id)});
        EXPECT_EQ(copy(id), expected[id - 1] + "||stamped");
    }
    // The age is worked out by the database server from its own clock, so a difference between its
    // clock and the test machine's does not matter. A minute either way leaves room for a slow
    // run.
    EXPECT_EQ(db_.sql("SELECT COUNT(*) FROM eksemplar WHERE id <= 3 AND ABS(TIMESTAMPDIFF(SECOND, klargjort, "
                      "NOW())) < 60")
                  .trimmed(),
              "3");
    EXPECT_TRUE(operator_.messages.isEmpty());
}

TEST_F(MaterialNumbers, TheGoodsFlowCodeIsStoredWithTheNumber) {
    EXPECT_EQ(assignment_.AssignMaterialNumber("1", "I000123456"), Outcome::Assigned);
    EXPECT_EQ(copy(1), "1000000007|I000123456|unstamped");
    // Scanned again before its label was out, the copy keeps its number for that label.
    EXPECT_EQ(assignment_.AssignMaterialNumber("1", "I000123456"), Outcome::AlreadyNumbered);
    EXPECT_EQ(copy(1), "1000000007|I000123456|unstamped");
    // Two calls, but the series moved by one: the second call recognised its own code on the copy
    // and took nothing.
    EXPECT_EQ(nextNumbers(), "1:100000001,2:300000000");
}

TEST_F(MaterialNumbers, ACustomerWithASeriesOfItsOwnTakesFromIt) {
    EXPECT_EQ(assignment_.AssignMaterialNumber("6", ""), Outcome::Assigned);
    // Copy 6 draws on series 2, where 300000000 gives 3000000001, while series 1 stays at its
    // start.
    EXPECT_EQ(copy(6), "3000000001||unstamped");
    EXPECT_EQ(nextNumbers(), "1:100000000,2:300000001");
}

TEST_F(MaterialNumbers, CopiesThatCannotBeNumberedHereAreLeftAlone) {
    const QString numberedBefore = copy(4);
    // An empty code makes no claim, so a copy held under another code may still be reprinted. The
    // next call brings a code that differs from the stored one, and that is what turns the answer
    // into ClaimedElsewhere.
    EXPECT_EQ(assignment_.AssignMaterialNumber("4", ""), Outcome::AlreadyNumbered) << "reprint";
    EXPECT_EQ(assignment_.AssignMaterialNumber("4", "I999999999"), Outcome::ClaimedElsewhere)
        << "prepared under another goods-flow label";
    EXPECT_EQ(assignment_.AssignMaterialNumber("5", ""), Outcome::NoOrderCopy) << "no library order";
    EXPECT_EQ(assignment_.AssignMaterialNumber("99", ""), Outcome::NoOrderCopy) << "no such copy";
    // Stamping is tried on both copies although neither was assigned here: copy 4 must keep its
    // stamp from 2019 and copy 5 must get none.
    assignment_.StampPrepared(QStringList{"4", "5"});

    EXPECT_EQ(copy(4), numberedBefore);
    EXPECT_EQ(db_.sql("SELECT klargjort FROM eksemplar WHERE id = 4").trimmed(), "2019-05-01 10:00:00");
    EXPECT_EQ(copy(5), "||unstamped");
    EXPECT_EQ(nextNumbers(), "1:100000000,2:300000000");
    EXPECT_TRUE(operator_.messages.isEmpty());
}

TEST_F(MaterialNumbers, ANumberedCopyWithoutGoodsFlowCodeIsClaimedForTheLabelWithoutANewNumber) {
    // Turns copy 4 into one that has a number but neither code nor stamp. The claim then fills in
    // the code alone, and neither series moves.
    db_.sql(
        "UPDATE eksemplar SET materialenr = '1234567892', klargjort = NULL, vksbarcode = '' WHERE id = 4");
    EXPECT_EQ(assignment_.AssignMaterialNumber("4", "I000123456"), Outcome::AlreadyNumbered);
    EXPECT_EQ(copy(4), "1234567892|I000123456|unstamped");
    EXPECT_EQ(nextNumbers(), "1:100000000,2:300000000");
}

// Another station claims copy 1 while this one takes its number (under the series lock, which
// locks the tables of the series' triggers with it).
TEST_F(MaterialNumbers, ACopyAnotherStationClaimedFirstIsLeftToItAndTheNumberIsAGap) {
    // The trigger fires when the take updates sekvensnr, so the other station's number and code
    // are on copy 1 before this station comes to write its own. The write must notice that and
    // leave the row as it is.
    db_.sql("CREATE TRIGGER other_station AFTER UPDATE ON sekvensnr FOR EACH ROW "
            "UPDATE eksemplar SET materialenr = '9999999990', vksbarcode = 'I000000777' WHERE id = 1");
    EXPECT_EQ(assignment_.AssignMaterialNumber("1", "I000123456"), Outcome::ClaimedElsewhere);
    EXPECT_EQ(copy(1), "9999999990|I000000777|unstamped");
    EXPECT_EQ(nextNumbers(), "1:100000001,2:300000000");
    // The series has moved past 100000000, yet no copy holds 1000000007: the number is lost for
    // good and not handed back.
    EXPECT_EQ(db_.sql("SELECT COUNT(*) FROM eksemplar WHERE materialenr = '1000000007'").trimmed(), "0");
}

TEST_F(MaterialNumbers, NoNumbersLeftIsToldAndTheCopyStaysUnnumbered) {
    // Without a WHERE this empties both series. The end value slut is itself not handed out, so a
    // series is used up as soon as naeste equals it.
    db_.sql("UPDATE sekvensnr SET naeste = slut");
    EXPECT_EQ(assignment_.AssignMaterialNumber("1", "I000123456"), Outcome::NoNumber);
    EXPECT_EQ(operator_.messages, QStringList{noNumbersLeft});
    EXPECT_EQ(copy(1), "||unstamped");
}

TEST_F(MaterialNumbers, AFailedCopyUpdateReachesTheCallerAndTheNumberStaysUsed) {
    // Refuses updates to eksemplar but not to sekvensnr, so the take succeeds and the write to the
    // copy after it fails.
    db_.sql("CREATE TRIGGER eksemplar_refused BEFORE UPDATE ON eksemplar FOR EACH ROW "
            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'eksemplar er spaerret'");
    try {
        assignment_.AssignMaterialNumber("1", "");
        // Reached only if the call returns normally. Without this line the test would pass even if
        // no error came through.
        ADD_FAILURE() << "the update error was swallowed";
    } catch (const data::DatabaseError& e) {
        EXPECT_TRUE(e.text().contains("eksemplar er spaerret")) << e.text().toStdString();
    }
    EXPECT_EQ(copy(1), "||unstamped");
    // The take is not undone when the copy's update fails, so the next copy gets a fresh number
    // and 1000000007 is skipped.
    EXPECT_EQ(nextNumbers(), "1:100000001,2:300000000");
}

// A scan's copies numbered ahead: one take of the series for a customer's copies, one claim.
class NumbersAhead : public MaterialNumbers {
protected:
    // Copies 1 to 3 are one customer's and unnumbered, 4 has a number, code and stamp, 5 has no
    // library order, and 6 is its customer's only copy and draws on the other series.
    const QStringList everyCopy{"1", "2", "3", "4", "5", "6"};
    // The state of a single scan: NumberAhead leaves the claimed copies here and takeNumberedAhead
    // hands them out.
    engine::ScanNumbering scan_;
};

TEST_F(NumbersAhead, ACustomersUnnumberedCopiesTakeConsecutiveNumbersAndAreClaimedForTheCode) {
    assignment_.NumberAhead(readNow(everyCopy), "I000123456", scan_);
    EXPECT_EQ(copy(1), "1000000007|I000123456|unstamped");
    EXPECT_EQ(copy(2), "1000000015|I000123456|unstamped");
    EXPECT_EQ(copy(3), "1000000023|I000123456|unstamped");
    EXPECT_EQ(copy(4), "1234567892|I000000001|stamped") << "numbered before";
    EXPECT_EQ(copy(5), "||unstamped") << "no library order";
    EXPECT_EQ(copy(6), "||unstamped") << "a customer's single copy is numbered as it is prepared";
    // Series 1 moved by exactly three, for copies 1 to 3. Series 2 has not moved, since copy 6 is
    // left for its own preparation.
    EXPECT_EQ(nextNumbers(), "1:100000003,2:300000000");

    // Its preparation finds it as claimed, without reading it again, and keeps its number.
    std::optional<data::StoredCopy> first = scan_.takeNumberedAhead("1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->materialenr, "1000000007");
    EXPECT_FALSE(scan_.takeNumberedAhead("1")) << "handed out once";
    // The copy passed in already carries this number and this code, so nothing new is taken. The
    // overload used for copy 6 below gets only an id and has no such copy to start from.
    EXPECT_EQ(assignment_.AssignMaterialNumber(first, "I000123456", scan_), Outcome::AlreadyNumbered);
    EXPECT_EQ(assignment_.AssignMaterialNumber("6", "I000123456"), Outcome::Assigned);
    EXPECT_EQ(copy(6), "3000000001|I000123456|unstamped");
    EXPECT_TRUE(operator_.messages.isEmpty());

    // Their labels out, they are stamped together; a copy stamped before keeps its stamp, and one without
    // a library order gets none.
    assignment_.StampPrepared(QStringList{"1", "2", "3", "4", "5"});
    EXPECT_EQ(copy(3), "1000000023|I000123456|stamped");
    // Copy 4 is the one with this stamp, so a count of 1 shows that stamping the whole list did
    // not overwrite it.
    EXPECT_EQ(db_.sql("SELECT COUNT(*) FROM eksemplar WHERE klargjort = '2019-05-01 10:00:00'").trimmed(),
              "1");
    EXPECT_EQ(copy(5), "||unstamped");
}

TEST_F(NumbersAhead, ACopyAnotherStationClaimedMeanwhileIsLeftToItAndItsNumberIsAGap) {
    // Copy 2 is lost between the take of three numbers and the claim. The claim must still hold
    // for copies 1 and 3, with the numbers meant for them: copy 3 gets 1000000023 and does not
    // move up to 1000000015.
    db_.sql("CREATE TRIGGER other_station AFTER UPDATE ON sekvensnr FOR EACH ROW "
            "UPDATE eksemplar SET materialenr = '9999999990', vksbarcode = 'I000000777' WHERE id = 2");
    assignment_.NumberAhead(readNow(everyCopy), "I000123456", scan_);
    EXPECT_EQ(copy(1), "1000000007|I000123456|unstamped");
    EXPECT_EQ(copy(2), "9999999990|I000000777|unstamped");
    EXPECT_EQ(copy(3), "1000000023|I000123456|unstamped");
    EXPECT_FALSE(scan_.takeNumberedAhead("1")) << "not all claimed: each is read again";
    // With nothing kept in the scan, each answer rests on the stored row: copy 2 shows a foreign
    // code, copy 3 this scan's own.
    EXPECT_EQ(assignment_.AssignMaterialNumber("2", "I000123456"), Outcome::ClaimedElsewhere);
    EXPECT_EQ(assignment_.AssignMaterialNumber("3", "I000123456"), Outcome::AlreadyNumbered);
    EXPECT_EQ(db_.sql("SELECT COUNT(*) FROM eksemplar WHERE materialenr = '1000000015'").trimmed(), "0");
}

TEST_F(NumbersAhead, ASeriesWithoutRoomForAllGivesItsLastNumbersOneAtATime) {
    // Leaves 100000998 and 100000999, two numbers for three copies. Taking ahead is all or
    // nothing, so the series stays put; taken singly, copies 1 and 2 use up the rest and copy 3 is
    // refused, with the operator told once.
    db_.sql("UPDATE sekvensnr SET naeste = slut - 2 WHERE id = 1");
    assignment_.NumberAhead(readNow(everyCopy), "I000123456", scan_);
    EXPECT_EQ(nextNumbers(), "1:100000998,2:300000000") << "nothing taken ahead";
    EXPECT_EQ(copy(1), "||unstamped");
    EXPECT_EQ(assignment_.AssignMaterialNumber("1", "I000123456"), Outcome::Assigned);
    EXPECT_EQ(assignment_.AssignMaterialNumber("2", "I000123456"), Outcome::Assigned);
    EXPECT_EQ(assignment_.AssignMaterialNumber("3", "I000123456"), Outcome::NoNumber);
    EXPECT_EQ(operator_.messages, QStringList{noNumbersLeft});
    EXPECT_EQ(nextNumbers(), "1:100001000,2:300000000");
}

// The claim of a scan's copies outlasts the station's read time-out: the station hears nothing, but the
// server goes on and stores it. Nothing is taken as claimed on a guess; each copy is read again as it
// stands, and no number ends up on two copies.
TEST_F(MaterialNumbers, AClaimWithoutAnAnswerIsReadAgainNotGuessed) {
    // A connection of its own with a short time-out, so that the fixture's connection, which the
    // checks do not depend on, keeps its usual settings. It needs its own assignment as well,
    // since the fixture's is bound to dm_.
    data::OrderDatabaseSettings hasty = db_.settings();
    hasty.readTimeoutSeconds = 2;
    data::TDM dm(hasty);
    dm.ConnectOrderDatabase(hasty.host);
    engine::MaterialNumberAssignment assignment{dm, operator_, station_};
    engine::ScanNumbering scan;
    // Sleeps three seconds against a time-out of two, and only when copy 1 goes from no code to
    // this code. Later updates of the row find a code there already and are not held up. The
    // result of SLEEP is put in a variable because a trigger may not return a result set.
    db_.sql(
        "CREATE TRIGGER claim_outlasts_the_wait BEFORE UPDATE ON eksemplar FOR EACH ROW "
        "SET @slept = IF(NEW.id = 1 AND NEW.vksbarcode = 'I000123456' AND COALESCE(OLD.vksbarcode, '') = '', "
        "SLEEP(3), 0)");

    // The lost answer must not surface as an exception here, since nothing catches it and the test
    // would fail.
    assignment.NumberAhead(readCopies(dm, {"1", "2", "3"}), "I000123456", scan);

    EXPECT_FALSE(scan.takeNumberedAhead("1")) << "taken as claimed without an answer";
    for (const char* id : {"1", "2", "3"})
        assignment.AssignMaterialNumber(QString::fromLatin1(id), "I000123456");
    // The claim the server stored holds; a number the station took again meanwhile is a gap.
    EXPECT_EQ(copy(1), "1000000007|I000123456|unstamped");
    EXPECT_EQ(copy(2), "1000000015|I000123456|unstamped");
    EXPECT_EQ(copy(3), "1000000023|I000123456|unstamped");
    // Rows with a number minus distinct numbers: zero means that no two copies share one. Empty
    // numbers are left out, as they would count as duplicates of each other.
    EXPECT_EQ(db_.sql("SELECT COUNT(materialenr) - COUNT(DISTINCT materialenr) FROM eksemplar "
                      "WHERE materialenr <> ''")
                  .trimmed(),
              "0");
}

struct RemainingCase {
    // An SQL statement that brings series 1 into the state to be shown, run before the display is
    // asked for.
    const char* seriesState;
    QString text;
    bool red;
};

class RemainingDisplay : public MaterialNumbers, public ::testing::WithParamInterface<RemainingCase> {};

TEST_P(RemainingDisplay, ShowsTheCountInRedBelowAThousand) {
    db_.sql(GetParam().seriesState);
    // A fresh ScanNumbering holds no count from a take, so the number shown has to come from the
    // database.
    assignment_.ShowRemainingNumbers(engine::ScanNumbering{});
    EXPECT_EQ(station_.remainingText, GetParam().text);
    EXPECT_EQ(station_.remainingRed, GetParam().red);
}

TEST_F(MaterialNumbers, TheCountShownAfterATakeIsTheOneTheScansTakeReadAndOnlyInThatScan) {
    // With 1000 numbers free, the scan's own take leaves 999. The other station's ten bring the
    // stored series down to 989, so the two texts tell which source was used.
    db_.sql("UPDATE sekvensnr SET slut = naeste + 1000 WHERE id = 1");
    engine::ScanNumbering scan;
    std::optional<data::StoredCopy> first = data::CopyStore(dm_.connection()).copy("1");
    ASSERT_EQ(assignment_.AssignMaterialNumber(first, "", scan), Outcome::Assigned);
    // Another station's take after this one's is not in the count the take read; a later scan asks.
    db_.sql("UPDATE sekvensnr SET naeste = naeste + 10 WHERE id = 1");
    assignment_.ShowRemainingNumbers(scan);
    EXPECT_EQ(station_.remainingText, "999 numre tilbage");
    assignment_.ShowRemainingNumbers(engine::ScanNumbering{});
    EXPECT_EQ(station_.remainingText, "989 numre tilbage");
}

// The count is slut less naeste, and the first two cases sit on either side of the limit: 1000 is
// not red yet, 999 is. A series with status 'lukket' counts as having none left, whatever its
// range still holds.
INSTANTIATE_TEST_SUITE_P(
    Counts, RemainingDisplay,
    ::testing::Values(
        RemainingCase{"UPDATE sekvensnr SET naeste = slut - 1000 WHERE id = 1", "1000 numre tilbage", false},
        RemainingCase{"UPDATE sekvensnr SET naeste = slut - 999 WHERE id = 1", "999 numre tilbage", true},
        RemainingCase{"UPDATE sekvensnr SET status = 'lukket' WHERE id = 1", "0 numre tilbage", true}));

} // namespace
