#include "SeriesLockProbe.h"
#include "TestOrderDatabase.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StatementWait.h"
#include "data/TDM.h"

#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

namespace {

class NumberSeries : public ::testing::Test {
protected:
    static void SetUpTestSuite() { db_ = std::make_unique<TestOrderDatabase>(); }
    static void TearDownTestSuite() { db_.reset(); }

    void SetUp() override {
        dm_ = std::make_unique<data::TDM>(db_->settings());
        dm_->ConnectOrderDatabase(db_->settings().host);
    }

    // Replaces every series by the given rows of (id, name, status, naeste, slut).
    static void series(const QString& rows) {
        db_->sql(
            QStringLiteral("DELETE FROM sekvensnr; INSERT INTO sekvensnr (id, name, status, naeste, slut) "
                           "VALUES ") +
            rows);
    }
    // Every series as "id:naeste", in id order.
    static QString nextNumbers() {
        return db_
            ->sql(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(id, ':', naeste) ORDER BY id) FROM sekvensnr"))
            .trimmed();
    }

    static std::unique_ptr<TestOrderDatabase> db_;
    std::unique_ptr<data::TDM> dm_;
};

std::unique_ptr<TestOrderDatabase> NumberSeries::db_;

struct SeriesCase {
    const char* what;
    QString rows;
    QString seriesName;
    QStringList takes; // the results of successive calls
    QString nextAfter;
};

void PrintTo(const SeriesCase& c, std::ostream* os) {
    *os << c.what;
}

class SeriesRules : public NumberSeries, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(SeriesRules, TakesFromTheRightSeriesAndLetsGoOfTheTable) {
    const SeriesCase& c = GetParam();
    series(c.rows);
    for (const QString& expected : c.takes)
        EXPECT_EQ(dm_->TakeMaterialNumber(c.seriesName).number, expected);
    EXPECT_EQ(nextNumbers(), c.nextAfter);
    EXPECT_FALSE(seriesTableHeldElsewhere(db_->settings()));
}

const QString shared = QStringLiteral("(1, '', 'aktiv', 100000000, 100001000)");

INSTANTIATE_TEST_SUITE_P(
    Rules, SeriesRules,
    ::testing::Values(
        SeriesCase{"customer series before the shared one",
                   shared + ", (2, 'K200', 'aktiv', 300000000, 300000010)",
                   "K200",
                   {"3000000001"},
                   "1:100000000,2:300000001"},
        SeriesCase{"a customer number with a quote, a backslash and a Danish letter finds its own series",
                   shared + ", (2, 'K''\\\\ø', 'aktiv', 300000000, 300000010), (3, 'K', 'aktiv', 400000000, 400000010)",
                   QStringLiteral("K'\\ø"),
                   {"3000000001"},
                   "1:100000000,2:300000001,3:400000000"},
        SeriesCase{"used-up customer series gives way to the shared one",
                   shared + ", (2, 'K200', 'aktiv', 300000010, 300000010)",
                   "K200",
                   {"1000000007"},
                   "1:100000001,2:300000010"},
        SeriesCase{"inactive customer series is never taken",
                   shared + ", (2, 'K200', 'lukket', 300000000, 300000010)",
                   "K200",
                   {"1000000007"},
                   "1:100000001,2:300000000"},
        SeriesCase{"customer without a series of its own",
                   shared + ", (2, 'K200', 'aktiv', 300000000, 300000010)",
                   "K100",
                   {"1000000007", "1000000015"},
                   "1:100000002,2:300000000"},
        SeriesCase{"empty name takes only the shared series",
                   shared + ", (2, 'K200', 'aktiv', 300000000, 300000010)",
                   "",
                   {"1000000007"},
                   "1:100000001,2:300000000"},
        SeriesCase{"lowest usable id first",
                   "(2, '', 'aktiv', 200000000, 200000000), (3, '', 'aktiv', 500000000, 500001000), "
                   "(5, '', 'aktiv', 100000000, 100001000)",
                   "",
                   {"5000000002"},
                   "2:200000000,3:500000001,5:100000000"},
        SeriesCase{"the last number before slut, then nothing",
                   "(1, '', 'aktiv', 199999999, 200000000)",
                   "",
                   {"1999999995", ""},
                   "1:200000000"},
        SeriesCase{"no usable series",
                   "(1, '', 'aktiv', 100000000, 100000000), (2, '', 'lukket', 200000000, 200001000), "
                   "(3, 'K200', 'aktiv', 300000010, 300000010)",
                   "K200",
                   {""},
                   "1:100000000,2:200000000,3:300000010"},
        SeriesCase{"a next number that is no number gives none, and the take does not throw",
                   "(1, '', 'aktiv', -12345678, 0)",
                   "",
                   {""},
                   "1:-12345678"},
        SeriesCase{"a number that is not 9 digits gets no check digit",
                   "(1, '', 'aktiv', 12345, 12400)",
                   "",
                   {"12345"},
                   "1:12346"}));

// Several numbers at once come from the one series a single number would come from, when it holds them
// all; else none are taken.
struct SeveralCase {
    const char* what;
    QString rows;
    QString seriesName;
    int count;
    QStringList numbers;
    QString nextAfter;
};

void PrintTo(const SeveralCase& c, std::ostream* os) {
    *os << c.what;
}

class SeveralNumbers : public NumberSeries, public ::testing::WithParamInterface<SeveralCase> {};

TEST_P(SeveralNumbers, ComeConsecutivelyFromOneSeriesOrNotAtAll) {
    const SeveralCase& c = GetParam();
    series(c.rows);
    const data::TakenNumbers taken = dm_->TakeMaterialNumbers(c.seriesName, c.count);
    EXPECT_EQ(taken.numbers, c.numbers);
    EXPECT_EQ(taken.failure,
              c.numbers.isEmpty() ? data::TakenNumber::Failure::UsedUp : data::TakenNumber::Failure::None);
    EXPECT_EQ(nextNumbers(), c.nextAfter);
    EXPECT_FALSE(seriesTableHeldElsewhere(db_->settings()));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SeveralNumbers,
    ::testing::Values(
        SeveralCase{"three from the shared series", shared, "", 3,
                    {"1000000007", "1000000015", "1000000023"}, "1:100000003"},
        SeveralCase{"the customer's series when it holds them all",
                    shared + ", (2, 'K200', 'aktiv', 300000008, 300000010)", "K200", 2,
                    {"3000000085", "3000000093"}, "1:100000000,2:300000010"},
        SeveralCase{"none when the customer's series has some left but not all, not the shared ones",
                    shared + ", (2, 'K200', 'aktiv', 300000009, 300000010)", "K200", 2,
                    {}, "1:100000000,2:300000009"},
        SeveralCase{"a used-up customer series gives way to the shared one",
                    shared + ", (2, 'K200', 'aktiv', 300000010, 300000010)", "K200", 2,
                    {"1000000007", "1000000015"}, "1:100000002,2:300000010"}));

TEST_F(NumberSeries, AFailedUpdateGivesNothingAndLetsGoOfTheTable) {
    series(shared);
    db_->sql(
        "DELIMITER //\n"
        "CREATE TRIGGER sekvensnr_refused BEFORE UPDATE ON sekvensnr FOR EACH ROW "
        "IF NEW.naeste <> OLD.naeste THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF //\n");
    EXPECT_EQ(dm_->TakeMaterialNumber("").number, "");
    EXPECT_FALSE(seriesTableHeldElsewhere(db_->settings()));
    db_->sql("DROP TRIGGER sekvensnr_refused");

    EXPECT_EQ(dm_->TakeMaterialNumber("").number, "1000000007");
    EXPECT_EQ(nextNumbers(), "1:100000001");
}

TEST_F(NumberSeries, AConnectionTheServerDroppedIsOpenedAfreshWithoutAGap) {
    series(shared);
    EXPECT_EQ(dm_->TakeMaterialNumber("").number, "1000000007");
    // The station's two connections: the main one and the one that takes numbers.
    ASSERT_EQ(db_->sql("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                       "WHERE db = DATABASE() AND user = 'registrering'")
                  .trimmed(),
              "2");
    db_->sql("DELIMITER //\n"
             "FOR station IN (SELECT id FROM information_schema.PROCESSLIST "
             "WHERE db = DATABASE() AND user = 'registrering') DO KILL CONNECTION station.id; END FOR //\n");

    EXPECT_EQ(dm_->TakeMaterialNumber("").number, "1000000015");
    EXPECT_EQ(nextNumbers(), "1:100000002");
    EXPECT_FALSE(seriesTableHeldElsewhere(db_->settings()));
    // The main connection, asked after a pause whether it still answers, comes back by itself.
    QThread::msleep(1100);
    EXPECT_EQ(dm_->RemainingNumbers(), 100001000 - 100000002);
}

TEST_F(NumberSeries, TryingTheLockTakesNoNumberAndLetsGoAtOnce) {
    series(shared);
    data::OrderDatabaseSettings settings = db_->settings();
    settings.lockWaitTimeoutSeconds = 1;
    data::SilentServers silent;
    data::MaterialNumberSeries probe(settings, silent);
    QString serverText;
    EXPECT_EQ(probe.tryLock(serverText), data::TakenNumber::Failure::None) << serverText.toStdString();
    // Its connection is still open, and holds nothing.
    EXPECT_FALSE(seriesTableHeldElsewhere(db_->settings()));
    EXPECT_EQ(nextNumbers(), "1:100000000");

    // Another station holding the series: the probe waits as long as a take would, then says so.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("holder"));
    data::openOrderDatabase(holder, db_->settings());
    ASSERT_TRUE(QSqlQuery(holder).exec(QStringLiteral("LOCK TABLES sekvensnr WRITE")));
    EXPECT_EQ(probe.tryLock(serverText), data::TakenNumber::Failure::LockTimeout);
    QSqlQuery(holder).exec(QStringLiteral("UNLOCK TABLES"));
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));

    EXPECT_EQ(probe.tryLock(serverText), data::TakenNumber::Failure::None);
    EXPECT_FALSE(seriesTableHeldElsewhere(db_->settings()));
}

// The series' own connection never shows the hourglass, in a take or a lock probe, and the main
// connection's statements show it again afterwards.
TEST_F(NumberSeries, TheSeriesShowsNoWaitAndTheMainConnectionStillDoes) {
    series(shared);
    int waits = 0;
    data::setStatementWaitIndicator({.begin = [&waits] { ++waits; }, .end = [] {}});
    data::SilentServers silent;
    data::MaterialNumberSeries probe(db_->settings(), silent);
    QString serverText;
    EXPECT_EQ(probe.tryLock(serverText), data::TakenNumber::Failure::None) << serverText.toStdString();
    EXPECT_EQ(probe.take(QString()).number, "1000000007");
    EXPECT_EQ(waits, 0);
    dm_->RemainingNumbers();
    EXPECT_EQ(waits, 1);
    data::setStatementWaitIndicator({});
}

struct RemainingCase {
    const char* what;
    QString rows;
    qint64 remaining;
};

void PrintTo(const RemainingCase& c, std::ostream* os) {
    *os << c.what;
}

class Remaining : public NumberSeries, public ::testing::WithParamInterface<RemainingCase> {};

TEST_P(Remaining, CountsOnlyTheUsableSharedSeries) {
    series(GetParam().rows);
    EXPECT_EQ(dm_->RemainingNumbers(), GetParam().remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Remaining,
    ::testing::Values(
        RemainingCase{"one shared series", shared, 1000},
        RemainingCase{
            "customer, inactive and used-up series do not count",
            shared + ", (2, '', 'aktiv', 200000000, 200000400), (3, 'K200', 'aktiv', 300000000, 300000010), "
                     "(4, '', 'lukket', 400000000, 400001000), (5, '', 'aktiv', 500000010, 500000000)",
            1400},
        RemainingCase{"nothing usable", "(1, '', 'aktiv', 100000000, 100000000)", 0},
        RemainingCase{
            "more than 32 bits hold",
            "(1, '', 'aktiv', 0, 999999999), (2, '', 'aktiv', 0, 999999999), (3, '', 'aktiv', 0, 999999999)",
            2999999997}));

} // namespace
