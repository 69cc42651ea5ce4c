#include "stats/ProductionCounts.h"
#include "PlainCounts.h"
#include "TestOrderDatabase.h"
#include "data/StationError.h"
#include "data/TDM.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>

using namespace etiketpost;

// Found by argument-dependent lookup, so they stand in the counts' own namespace.
namespace etiketpost::stats {

void PrintTo(const CountTable& table, std::ostream* out) {
    *out << table.columns.join(u',').toStdString() << ":";
    for (const QVariantList& row : table.rows) {
        *out << " (";
        for (const QVariant& value : row)
            *out << stats::countCellText(value).toStdString() << " ";
        *out << ")";
    }
}

bool operator==(const CountTable& a, const CountTable& b) {
    return a.columns == b.columns && a.rows == b.rows;
}

} // namespace etiketpost::stats

namespace {

constexpr stats::StatisticsType allTypes[] = {
    stats::StatisticsType::TotalPerDay, stats::StatisticsType::TotalPerWeek, stats::StatisticsType::PerHour};

class ProductionCountsTest : public ::testing::Test {
protected:
    ProductionCountsTest() { dm.ConnectOrderDatabase(db.settings().host); }

    stats::CountTable count(stats::StatisticsType type, const char* year, const char* week) {
        return stats::ProductionCounts(dm.connection())
            .count(type, QString::fromUtf8(year), QString::fromUtf8(week));
    }

    struct AskedWeek {
        const char* year;
        const char* week;
    };

    void expectEveryTypeAsDefined(std::initializer_list<AskedWeek> asked) {
        for (const AskedWeek& a : asked) {
            for (stats::StatisticsType type : allTypes) {
                SCOPED_TRACE(testing::Message() << "year '" << a.year << "' week '" << a.week << "' type "
                                                << static_cast<int>(type));
                const stats::CountTable counted = count(type, a.year, a.week);
                EXPECT_EQ(counted, plainCounts(dm.connection(), type, QString::fromUtf8(a.year),
                                               QString::fromUtf8(a.week)));
                EXPECT_EQ(counted.columns.size(), type == stats::StatisticsType::PerHour ? 3 : 2)
                    << "columns even without rows";
            }
        }
    }

    static QString textOf(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    TestOrderDatabase db{{QStringLiteral("prepared-stamps.sql")}};
    data::TDM dm{db.settings()};
};

// Every type, asked for weeks around the new years, must give exactly the rows of the definition.
TEST_F(ProductionCountsTest, EveryTypeGivesTheRowsOfTheDefinition) {
    expectEveryTypeAsDefined({
        {"2027", "53"},
        {"2026", "53"},
        {"2024", "1"},
        {"2025", "1"},
        {"2019", "1"},
        {"2020", "53"},
        {"2021", "53"},
        {"2027", "52"},
        {"2028", "52"},
        {"2027", "1"},
        {"2025", "52"},
        {"2026", "30"},
        // A week without prepared copies, a week no year holds, texts that are no number, and
        // numbers written otherwise.
        {"2026", "31"},
        {"2025", "53"},
        {"2026", "0"},
        {"abc", "1"},
        {"2027", "uge 53"},
        {"", ""},
        {" 2027 ", "53 "},
        {"2027.0", "5.3e1"},
        {"2027", "53.5"},
    });
}

TEST_F(ProductionCountsTest, WeeksThatStraddleANewYearHoldOnlyTheDaysOfTheAskedYear) {
    const QDate jan1(2027, 1, 1);
    EXPECT_EQ(count(stats::StatisticsType::TotalPerDay, "2027", "53"),
              (stats::CountTable{{"dato", "antal"}, {{jan1, 4}, {QDate(2027, 1, 3), 1}}}));
    EXPECT_EQ(count(stats::StatisticsType::PerHour, "2027", "53"),
              (stats::CountTable{{"time", "dato", "antal"},
                                 {{0, jan1, 1}, {7, jan1, 2}, {13, jan1, 1}, {23, QDate(2027, 1, 3), 1}}}));
    EXPECT_EQ(count(stats::StatisticsType::TotalPerDay, "2024", "1"),
              (stats::CountTable{{"dato", "antal"},
                                 {{QDate(2024, 1, 1), 1},
                                  {QDate(2024, 1, 7), 1},
                                  {QDate(2024, 12, 30), 1},
                                  {QDate(2024, 12, 31), 1}}}));
}

TEST_F(ProductionCountsTest, PerWeekCountsTheWholeCalendarYearWhateverTheWeekField) {
    const stats::CountTable year2027{{"uge", "antal"}, {{1, 1}, {51, 1}, {52, 1}, {53, 5}}};
    for (const char* week : {"1", "", "abc"})
        EXPECT_EQ(count(stats::StatisticsType::TotalPerWeek, "2027", week), year2027) << week;
}

// The server would read a number off the front of these texts; they are no number and find nothing.
TEST_F(ProductionCountsTest, TextsWithANumberInFrontFindNothing) {
    for (stats::StatisticsType type : allTypes)
        EXPECT_TRUE(count(type, "2027x", "53").rows.isEmpty());
    for (stats::StatisticsType type : {stats::StatisticsType::TotalPerDay, stats::StatisticsType::PerHour})
        EXPECT_TRUE(count(type, "2027", "53x").rows.isEmpty());
}

// The counts follow every way a stamp comes, moves or goes, whoever writes the copies and however:
// row by row, or by emptying and reloading the table as a restore does.
TEST_F(ProductionCountsTest, CountsFollowStampsThatAreSetMovedClearedDeletedAndReloaded) {
    db.sql(QStringLiteral(
        "UPDATE eksemplar SET klargjort = '2027-01-01 07:45:00' WHERE materialenr = '1000000032';"
        "UPDATE eksemplar SET klargjort = NULL WHERE materialenr IN ('1000000249', '1000000250');"
        "UPDATE eksemplar SET klargjort = '2027-01-02 12:00:00' WHERE klargjort IS NULL LIMIT 1;"
        "DELETE FROM eksemplar WHERE materialenr = '1000000216';"
        "INSERT INTO eksemplar (materialenr, klargjort) VALUES ('1000000999', '2026-12-28 00:30:00');"));
    expectEveryTypeAsDefined({{"2027", "53"}, {"2026", "53"}, {"2020", "1"}, {"2026", "52"}});

    db.sql(QStringLiteral("CREATE TABLE kopi AS SELECT * FROM eksemplar; TRUNCATE eksemplar;"));
    for (stats::StatisticsType type : allTypes)
        EXPECT_TRUE(count(type, "2027", "53").rows.isEmpty());
    db.sql(QStringLiteral("INSERT INTO eksemplar SELECT * FROM kopi; DROP TABLE kopi;"));
    EXPECT_EQ(count(stats::StatisticsType::TotalPerDay, "2026", "53"),
              (stats::CountTable{{"dato", "antal"}, {{QDate(2026, 12, 28), 2}, {QDate(2026, 12, 31), 1}}}));
}

// A database that kept hourly counts beside eksemplar (a table and three triggers) loses them when the
// schema is loaded again, and its statistics then come from the copies alone.
TEST_F(ProductionCountsTest, LoadingTheSchemaRemovesTheOldHourlyCounts) {
    db.sql(textOf(TestOrderDatabase::fixturePath(QStringLiteral("old-hourly-counts.sql"))));
    db.sql(QStringLiteral(
        "UPDATE eksemplar SET klargjort = '2027-01-03 08:00:00' WHERE materialenr = '1000000032'"));
    db.sql(textOf(QStringLiteral(ETIKETPOST_SOURCE_DIR "/db/schema.sql")));
    EXPECT_EQ(
        db.sql(QStringLiteral(
                   "SELECT COUNT(*) FROM information_schema.triggers WHERE event_object_schema = DATABASE();"
                   "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE() "
                   "AND table_name = 'klargjort_timer'"))
            .simplified(),
        QStringLiteral("0 0"));
    db.sql(QStringLiteral("UPDATE eksemplar SET klargjort = NULL WHERE materialenr = '1000000249'"));
    expectEveryTypeAsDefined({{"2027", "53"}, {"2020", "1"}, {"2025", "1"}});
}

TEST_F(ProductionCountsTest, ADatabaseErrorReachesTheCallerWithTheServersText) {
    db.sql(QStringLiteral("ALTER TABLE eksemplar DROP COLUMN klargjort"));
    try {
        count(stats::StatisticsType::TotalPerDay, "2027", "53");
        FAIL() << "no error";
    } catch (const data::DatabaseError& error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("klargjort"))) << error.text().toStdString();
    }
}

} // namespace
