#include "SeriesLockProbe.h"
#include "NumberTakingStation.h"
#include "TestOrderDatabase.h"

#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <vector>

using namespace etiketpost;

namespace {

class Stations : public ::testing::Test {
protected:
    std::unique_ptr<NumberTakingStation> start(int count) {
        return std::make_unique<NumberTakingStation>(db_.settings(), count,
                                                dir_.filePath(QString::number(++started_) + ".txt"));
    }
    qint64 nextNumber() const { return db_.sql("SELECT naeste FROM sekvensnr").trimmed().toLongLong(); }

    TestOrderDatabase db_;
    QTemporaryDir dir_;
    int started_ = 0;
};

TEST_F(Stations, FourStationsNeverShareOrSkipANumberAndStopAtTheEnd) {
    db_.sql("INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES (1, '', 'aktiv', 200000000, "
            "200001000)");
    std::vector<std::unique_ptr<NumberTakingStation>> stations;
    for (int i = 0; i < 4; ++i)
        stations.push_back(start(300)); // 1200 wanted, 1000 in the series
    for (auto& station : stations)
        station->waitUntilReady();
    for (auto& station : stations)
        station->go();

    QStringList all;
    for (auto& station : stations) {
        station->finish();
        EXPECT_TRUE(ascending(station->numbers()));
        all += station->numbers();
    }
    all.sort();
    EXPECT_EQ(all, consecutiveNumbers(200000000, 1000));
    EXPECT_EQ(nextNumber(), 200001000);
}

TEST_F(Stations, AStationFrozenAnywhereBlocksNobodyAndKilledHandsNoNumberOutTwice) {
    db_.sql("INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES (1, '', 'aktiv', 300000000, "
            "399999999)");
    auto doomed = start(1000000);
    std::vector<std::unique_ptr<NumberTakingStation>> others;
    for (int i = 0; i < 4; ++i)
        others.push_back(start(300));
    doomed->waitUntilReady();
    for (auto& station : others)
        station->waitUntilReady();

    // The server holds the series' lock only while it moves the series on, so a station frozen at any
    // point of its work holds none.
    doomed->go();
    for (int attempt = 0; attempt < 50; ++attempt) {
        QThread::msleep(1 + attempt % 7); // on to another point of its work
        doomed->sendSignal(SIGSTOP);
        EXPECT_FALSE(seriesTableHeldElsewhere(db_.settings())) << "the frozen station held the series";
        doomed->sendSignal(SIGCONT);
    }

    // While it stays frozen the others take all their numbers; then it is killed.
    doomed->sendSignal(SIGSTOP);
    QStringList all;
    for (auto& station : others) {
        station->go();
        station->finish();
        EXPECT_EQ(station->numbers().size(), 300);
        EXPECT_TRUE(ascending(station->numbers()));
        all += station->numbers();
    }
    doomed->sendSignal(SIGKILL);
    doomed->waitUntilGone();
    EXPECT_TRUE(ascending(doomed->numbers()));
    all += doomed->numbers();

    // The number the killed station was taking may be a gap; no number is on two lists.
    all.sort();
    EXPECT_EQ(all.removeDuplicates(), 0);
    const qint64 moved = nextNumber() - 300000000;
    EXPECT_GE(all.size(), moved - 1);
    EXPECT_LE(all.size(), moved);
    EXPECT_EQ(all.first(), consecutiveNumbers(300000000, 1).first());
}

} // namespace
