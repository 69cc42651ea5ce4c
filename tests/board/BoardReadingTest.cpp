#include "QStringPrinting.h"
#include "TestOrderDatabase.h"
#include "board/BoardConfig.h"
#include "board/OrderDatabaseReader.h"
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

TEST_F(BoardReading, WaitingCopiesAreTheNumberedUncountedCopiesOfLibraryOrdersInNumberOrder) {
    const board::WaitingView waiting = board::readWaitingCopies(db, 10);

    // Not the counted copies, the copy without a number, nor the work note's copy.
    EXPECT_EQ(waiting.count, 2);
    ASSERT_EQ(waiting.copies.size(), 2);
    EXPECT_EQ(waiting.copies[0].materialNumber, "1000000007");
    EXPECT_EQ(waiting.copies[0].goodsFlowCode, "I000000022");
    EXPECT_EQ(waiting.copies[0].orderNumber, "800001");
    EXPECT_EQ(waiting.copies[0].title, "Gaden");
    EXPECT_FALSE(waiting.copies[0].goodsFlowLastCounted.isValid()) << "no copy of I000000022 was counted";
    EXPECT_EQ(waiting.copies[1].materialNumber, "1000000023");
    EXPECT_EQ(waiting.copies[1].goodsFlowLastCounted, QDateTime(today, QTime(9, 10)));

    const board::WaitingView firstOnly = board::readWaitingCopies(db, 1);
    EXPECT_EQ(firstOnly.count, 2) << "the count is of all of them";
    ASSERT_EQ(firstOnly.copies.size(), 1);
    EXPECT_EQ(firstOnly.copies[0].materialNumber, "1000000007");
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
    EXPECT_EQ(spine.plotFolderNote, "Indstillingen PlotSavePath findes ikke");

    orders.sql(QStringLiteral("INSERT INTO setup (name, setting) VALUES ('PlotSavePath', '%1/')")
                   .arg(plotter.path()));
    spine = board::readSpine(db);
    EXPECT_EQ(spine.newestPlotFile, "new.TXT") << "a file being written is no plotter file yet";
    EXPECT_EQ(spine.newestPlotFileTime, QDateTime(QDate(2026, 3, 3), QTime(10, 1)));

    orders.sql(QStringLiteral("UPDATE setup SET setting = '%1/gone/' WHERE name = 'PlotSavePath'")
                   .arg(plotter.path()));
    EXPECT_EQ(board::readSpine(db).plotFolderNote, "Mappen findes ikke på tavlens maskine");
}

TEST_F(BoardReading, OnlyAUserThatMayOnlyReadIsAccepted) {
    const QStringList stationPrivileges = board::writePrivileges(db);
    EXPECT_TRUE(stationPrivileges.contains(QStringLiteral("INSERT")) &&
                stationPrivileges.contains(QStringLiteral("UPDATE")) &&
                !stationPrivileges.contains(QStringLiteral("SELECT")))
        << stationPrivileges.join(u' ').toStdString();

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
            error.text().contains(QStringLiteral("UPDATE")))
            << error.text().toStdString();
    }
}

} // namespace
