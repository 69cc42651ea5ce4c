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

TEST_F(Stations, AStationKilledWhileHoldingTheLockCostsNoNumber) {
    db_.sql("INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES (1, '', 'aktiv', 300000000, "
            "399999999)");
    auto doomed = start(1000000);
    std::vector<std::unique_ptr<NumberTakingStation>> others;
    for (int i = 0; i < 4; ++i)
        others.push_back(start(300));
    doomed->waitUntilReady();
    for (auto& station : others)
        station->waitUntilReady();

    // Let the doomed station take numbers alone and freeze it until it is caught holding the lock.
    doomed->go();
    bool caught = false;
    for (int attempt = 0; attempt < 2000 && !caught; ++attempt) {
        doomed->sendSignal(SIGSTOP);
        caught = seriesTableHeldElsewhere(db_.settings());
        if (!caught) {
            doomed->sendSignal(SIGCONT);
            QThread::msleep(1 + attempt % 7); // let it run on to another point of its work
        }
    }
    ASSERT_TRUE(caught) << "the station was never caught holding the lock";

    // The others start and wait for the lock that the frozen station holds.
    for (auto& station : others)
        station->go();
    QThread::msleep(300);
    for (auto& station : others)
        EXPECT_TRUE(station->numbers().isEmpty()) << "a station took a number while the lock was held";

    doomed->sendSignal(SIGKILL);
    doomed->waitUntilGone();

    QStringList all = doomed->numbers();
    for (auto& station : others) {
        station->finish();
        EXPECT_EQ(station->numbers().size(), 300);
        all += station->numbers();
    }
    all.sort();
    EXPECT_EQ(all, consecutiveNumbers(300000000, nextNumber() - 300000000));
}

} // namespace
