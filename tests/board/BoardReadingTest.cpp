#include "QStringPrinting.h"
#include "TestOrderDatabase.h"
#include "board/BoardConfig.h"
#include "board/OrderDatabaseReader.h"
#include "board/PlotterFolderReading.h"
#include "board/ProductionReading.h"
#include "board/ReadOnlyUser.h"
#include "board/SeriesReading.h"
#include "board/SpineReading.h"
#include "board/WaitingCopiesReading.h"
#include "data/BoundQuery.h"
#include "data/OrderDatabaseConnection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace etiketpost;

// The board's readings of a small order database (tests/fixtures/board-copies.sql), as the station's
// user and as the board's own user, which may only read.

namespace {

class BoardReading : public ::testing::Test {
protected:
    void SetUp() override {
        db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"),
                                       data::uniqueConnectionName(QStringLiteral("t")));
        data::openOrderDatabase(db, orders.settings());
        today = data::firstValue(db, QStringLiteral("SELECT CURDATE()")).toDate();
    }
    void TearDown() override {
        const QString name = db.connectionName();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    TestOrderDatabase orders{{QStringLiteral("board-copies.sql")}};
    QSqlDatabase db;
    QDate today;
};

TEST_F(BoardReading, WaitingCopiesAreGroupedByGoodsFlowLabelTheLongestWaitFirst) {
    // A second waiting copy on I000000011, numbered before the first.
    orders.sql(QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr, vksbarcode) "
                              "VALUES ('800001', 1, '', '1000000019', 'I000000011')"));
    const board::WaitingView waiting = board::readWaitingCopies(db, 10);

    // Not the counted copies, the copy without a number, nor the work note's copy.
    EXPECT_EQ(waiting.count, 3);
    EXPECT_EQ(waiting.labels, 2);
    ASSERT_EQ(waiting.groups.size(), 2);
    const board::WaitingGroup& neverCounted = waiting.groups[0];
    EXPECT_EQ(neverCounted.goodsFlowCode, "I000000022");
    EXPECT_EQ(neverCounted.count, 1);
    EXPECT_EQ(neverCounted.firstMaterialNumber, "1000000007");
    EXPECT_EQ(neverCounted.orderNumber, "800001");
    EXPECT_EQ(neverCounted.title, "Gaden");
    EXPECT_FALSE(neverCounted.lastCounted.isValid()) << "no copy of I000000022 was counted";
    const board::WaitingGroup& counted = waiting.groups[1];
    EXPECT_EQ(counted.goodsFlowCode, "I000000011");
    EXPECT_EQ(counted.count, 2);
    EXPECT_EQ(counted.firstMaterialNumber, "1000000019");
    EXPECT_EQ(counted.lastCounted, QDateTime(today, QTime(9, 10)));

    const board::WaitingView firstOnly = board::readWaitingCopies(db, 1);
    EXPECT_EQ(firstOnly.count, 3) << "the count is of all of them";
    ASSERT_EQ(firstOnly.groups.size(), 1);
    EXPECT_EQ(firstOnly.groups[0].goodsFlowCode, "I000000022");
}

// The weeks around two new years, with copies on the days that matter, counted by hand: this week and
// last week are seven days each, Monday to Sunday, whichever year their days are in.
TEST_F(BoardReading, WeeksAreIsoWeeksAcrossTheTurnOfTheYear) {
    orders.sql(QStringLiteral("DELETE FROM eksemplar"));
    struct Stamped {
        const char* day;
        int copies;
    };
    const Stamped stamped[] = {
        {"2024-12-31", 1}, {"2025-01-02", 9}, {"2025-01-05", 9}, // the year before, week 1 of 2025
        {"2025-12-22", 6}, {"2025-12-28", 5},                    // week 52 of 2025
        {"2025-12-29", 1}, {"2025-12-30", 2}, {"2026-01-04", 3}, // week 1 of 2026
        {"2026-01-05", 4},                                       // week 2 of 2026
        {"2026-12-27", 1},                                       // week 52 of 2026
        {"2026-12-28", 2}, {"2026-12-31", 3}, {"2027-01-01", 4}, {"2027-01-03", 5}, // week 53 of 2026
        {"2027-01-04", 6}, {"2027-01-10", 7},                                       // week 1 of 2027
        {"2027-01-11", 8},
    };
    for (const Stamped& s : stamped)
        orders.sql(
            QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr, vksbarcode, "
                           "klargjort) SELECT '800001', 1, '', '', '', TIMESTAMP('%1', '10:15:00') FROM "
                           "seq_1_to_%2")
                .arg(QLatin1String(s.day))
                .arg(s.copies));
    struct Expected {
        QDate today;
        qint64 today_, thisWeek, lastWeek;
    };
    const Expected expected[] = {
        {QDate(2027, 1, 4), 6, 6 + 7, 2 + 3 + 4 + 5},
        {QDate(2025, 12, 30), 2, 1 + 2 + 3, 6 + 5},
        {QDate(2027, 1, 3), 5, 2 + 3 + 4 + 5, 1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.today.toString(Qt::ISODate).toStdString());
        const board::ProductionView production = board::productionOf(
            e.today, board::countDayAndWeek(db, e.today), board::countDayAndWeek(db, e.today.addDays(-7)));
        EXPECT_EQ(production.todayTotal, e.today_);
        EXPECT_EQ(production.todayPerHour[10], e.today_);
        EXPECT_EQ(production.thisWeek, e.thisWeek);
        EXPECT_EQ(production.lastWeek, e.lastWeek);
    }
}

TEST_F(BoardReading, ProductionIsTodayPerHourBesideTheSameWeekdayAWeekAgo) {
    const board::ProductionView production = board::productionOf(
        today, board::countDayAndWeek(db, today), board::countDayAndWeek(db, today.addDays(-7)));

    std::array<qint64, board::hoursPerDay> todayPerHour{};
    todayPerHour[9] = todayPerHour[10] = todayPerHour[11] = 1;
    std::array<qint64, board::hoursPerDay> weekAgoPerHour{};
    weekAgoPerHour[9] = weekAgoPerHour[10] = 1;
    EXPECT_EQ(production.todayPerHour, todayPerHour);
    EXPECT_EQ(production.weekAgoPerHour, weekAgoPerHour);
    EXPECT_EQ(production.todayTotal, 3);
    EXPECT_EQ(production.thisWeek, 3);
    if (today.year() == today.addDays(-7).year()) {
        EXPECT_EQ(production.lastWeek, 2);
    }
}

TEST_F(BoardReading, SeriesLastAtTheLastSevenDaysRateAndShortOnesAreMarked) {
    const QList<board::SeriesView> series = board::withWorkingDaysLeft(
        board::readActiveSeries(db), board::readSeriesRates(db, QDateTime(today, QTime(12, 0))));

    // The closed series is not shown. The shared series took one copy in seven days (the other two of
    // the week were K2's own), so its five numbers last 25 working days; K2's one number lasts 2.5 at
    // two copies; K3 is used up.
    ASSERT_EQ(series.size(), 3);
    struct Expected {
        int id;
        QString name;
        qint64 left;
        std::optional<double> days;
        bool low;
    };
    const Expected expected[] = {{1, QString(), 5, 25.0, false},
                                 {2, QStringLiteral("K2"), 1, 2.5, true},
                                 {3, QStringLiteral("K3"), 0, std::nullopt, true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(series[i].id, expected[i].id);
        EXPECT_EQ(series[i].name, expected[i].name);
        EXPECT_EQ(series[i].left, expected[i].left);
        EXPECT_EQ(series[i].workingDaysLeft, expected[i].days);
        EXPECT_EQ(series[i].low, expected[i].low);
    }
}

TEST_F(BoardReading, SpineJobsAndTheNewestPlotterFile) {
    QTemporaryDir plotter;
    for (const char* name : {"old.TXT", "new.TXT", "half.tmp"}) {
        QFile file(plotter.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("job\n");
        file.close();
        const QDateTime written =
            QDateTime(QDate(2026, 3, 3), QTime(10, 0)).addSecs(QByteArray(name) == "old.TXT" ? 0 : 60);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    board::SpineView spine = board::readSpine(db);
    EXPECT_EQ(spine.waiting, 3);
    EXPECT_EQ(spine.oldest, QDateTime(QDate(2026, 3, 2), QTime(8, 0))) << "the job of the lowest id";
    EXPECT_EQ(board::readPlotterFolder(spine.plotFolder, std::chrono::seconds(5)).note,
              "Indstillingen PlotSavePath findes ikke");

    orders.sql(QStringLiteral("INSERT INTO setup (name, setting) VALUES ('PlotSavePath', '%1/')")
                   .arg(plotter.path()));
    spine = board::readSpine(db);
    const board::PlotterFolderView folder =
        board::readPlotterFolder(spine.plotFolder, std::chrono::seconds(5));
    EXPECT_EQ(folder.newestFile, "new.TXT") << "a file being written is no plotter file yet";
    EXPECT_EQ(folder.newestFileTime, QDateTime(QDate(2026, 3, 3), QTime(10, 1)));
    EXPECT_EQ(folder.filesSeen, 2);
    EXPECT_EQ(folder.note, "");

    // A walk out of time says how far it came.
    const board::PlotterFolderView hurried =
        board::readPlotterFolder(spine.plotFolder, std::chrono::milliseconds(-1));
    EXPECT_EQ(hurried.filesSeen, 1);
    EXPECT_TRUE(hurried.note.startsWith(QStringLiteral("Mappen rummer for mange filer")))
        << hurried.note.toStdString();

    orders.sql(QStringLiteral("UPDATE setup SET setting = '%1/gone/' WHERE name = 'PlotSavePath'")
                   .arg(plotter.path()));
    EXPECT_EQ(board::readPlotterFolder(board::readSpine(db).plotFolder, std::chrono::seconds(5)).note,
              "Mappen findes ikke på tavlens maskine");
}

TEST_F(BoardReading, OnlyAUserThatMayOnlyReadIsAccepted) {
    const QStringList stationPrivileges = board::writePrivileges(db);
    EXPECT_EQ(stationPrivileges, QStringList{QStringLiteral("ALL PRIVILEGES")});

    data::OrderDatabaseSettings boardUser = board::BoardConfig::boardDatabaseDefaults();
    boardUser.socket = orders.settings().socket;
    boardUser.database = orders.name();
    board::OrderDatabaseReader reader(boardUser);
    const board::DatabaseView view = reader.read();
    EXPECT_EQ(view.waiting.count, 2);
    EXPECT_EQ(view.production.todayTotal, 3);

    board::OrderDatabaseReader stationReader(orders.settings());
    try {
        stationReader.read();
        FAIL() << "the station's user was accepted";
    } catch (const board::WritingUserError& error) {
        EXPECT_TRUE(
            error.text().startsWith(QStringLiteral("Brugeren registrering må skrive i ordredatabasen (")) &&
            error.text().contains(QStringLiteral("ALL PRIVILEGES")))
            << error.text().toStdString();
    }
}

} // namespace
