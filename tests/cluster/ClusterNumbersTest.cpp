#include "ClusterServices.h"
#include "NumberTakingStation.h"
#include "QStringPrinting.h"
#include "data/OperatorTexts.h"
#include "data/TDM.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace etiketpost;

// Stations on different nodes of the cluster take numbers from the one series: no number twice, and
// every number the series moved past is either stored by a station or accounted for.

namespace {

constexpr qint64 firstNumber = 200000000;

class NumbersOnTheCluster : public ::testing::Test {
protected:
    NumbersOnTheCluster() : db_({}, cluster().socket(1)) {
        db_.sql(QStringLiteral("INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES (1, '', 'aktiv', "
                               "%1, 299999999)")
                    .arg(firstNumber));
    }
    // Station i lists node i % 3 + 1 first, so the stations spread over the nodes.
    std::vector<std::unique_ptr<NumberTakingStation>> startStations(int stations, int count) {
        std::vector<std::unique_ptr<NumberTakingStation>> started;
        for (int i = 0; i < stations; ++i)
            started.push_back(std::make_unique<NumberTakingStation>(
                stationOnNode(db_, i % cluster().nodes() + 1), count, dir_.filePath(QString::number(i))));
        for (auto& station : started)
            station->waitUntilReady();
        for (auto& station : started)
            station->go();
        return started;
    }
    // A station told "busy" asks again, as an operator scans again: counted, and nothing else may have
    // failed.
    void expectOnlyBusy(NumberTakingStation& station) {
        for (const QString& line : station.failures().split(u'\n', Qt::SkipEmptyParts)) {
            EXPECT_EQ(line, data::texts::seriesHeldElsewhere);
            ++busy_;
        }
    }
    QString nextNumberOn(int node) const {
        return cluster().sql(node, QStringLiteral("SELECT naeste FROM `%1`.sekvensnr").arg(db_.name())).trimmed();
    }

    void TearDown() override { RecordProperty("seriesBusy", busy_); }

    TestOrderDatabase db_;
    QTemporaryDir dir_;
    int busy_ = 0;
};

TEST_F(NumbersOnTheCluster, FourStationsOverThreeNodesTakeTwoThousandEachWithoutADuplicate) {
    auto stations = startStations(4, 2000);
    QStringList all;
    for (auto& station : stations) {
        station->finish();
        expectOnlyBusy(*station);
        EXPECT_TRUE(ascending(station->numbers()));
        all += station->numbers();
    }
    all.sort();
    EXPECT_EQ(all, consecutiveNumbers(firstNumber, 8000));
    for (int node = 1; node <= cluster().nodes(); ++node)
        EXPECT_EQ(nextNumberOn(node), QString::number(firstNumber + 8000)) << "node " << node;
}

// Several numbers at once, in the cluster's one statement: from the series one number would come from,
// when it holds them all, else none; every node sees the series moved on.
TEST_F(NumbersOnTheCluster, SeveralNumbersComeFromOneSeriesWithRoomForThemAll) {
    db_.sql(QStringLiteral("INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES "
                           "(2, 'K200', 'aktiv', 300000008, 300000010)"));
    data::TDM station(stationOnNode(db_, 2));
    EXPECT_EQ(station.TakeMaterialNumbers("K200", 3).failure, data::TakenNumber::Failure::UsedUp);
    EXPECT_EQ(station.TakeMaterialNumbers("K200", 2).numbers, (QStringList{"3000000085", "3000000093"}));
    EXPECT_EQ(station.TakeMaterialNumbers("K200", 2).numbers,
              consecutiveNumbers(firstNumber, 2)) << "the customer's used up: the shared series";
    for (int node = 1; node <= cluster().nodes(); ++node)
        EXPECT_EQ(cluster().sql(node, QStringLiteral("SELECT GROUP_CONCAT(naeste ORDER BY id) FROM `%1`.sekvensnr")
                                          .arg(db_.name()))
                      .trimmed(),
                  QStringLiteral("%1,300000010").arg(firstNumber + 2))
            << "node " << node;
}

TEST_F(NumbersOnTheCluster, ANodeKilledInTheMiddleOfARunCostsNoNumberTwiceAndRejoins) {
    auto stations = startStations(4, 1500); // the second station is on node 2
    const auto taken = [&stations] {
        qsizetype count = 0;
        for (auto& station : stations)
            count += station->numbers().size();
        return count;
    };
    for (QElapsedTimer waited; taken() < 1000;) {
        if (!waited.isValid())
            waited.start();
        ASSERT_LT(waited.elapsed(), 120000) << "the stations took no numbers";
        QThread::msleep(20);
    }
    cluster().killNode(2);

    QStringList all;
    for (auto& station : stations) {
        station->finish();
        // The station on the killed node went on through the others, with no error of its own.
        expectOnlyBusy(*station);
        EXPECT_EQ(station->numbers().size(), 1500);
        EXPECT_TRUE(ascending(station->numbers()));
        all += station->numbers();
    }
    all.sort();
    EXPECT_EQ(all.removeDuplicates(), 0) << "a number handed out twice";
    // A number whose commit got no answer when its node went is never used: the one station on that node
    // skips at most one.
    const qint64 next = nextNumberOn(1).toLongLong();
    EXPECT_GE(next - firstNumber, 6000);
    EXPECT_LE(next - firstNumber, 6000 + 1);
    EXPECT_GE(all.first(), consecutiveNumbers(firstNumber, 1).first());
    EXPECT_LT(all.last().left(9).toLongLong(), next);

    cluster().start(); // the killed node joins again and catches up
    EXPECT_EQ(nextNumberOn(2), QString::number(next));
    EXPECT_EQ(cluster().sql(2, QStringLiteral("SHOW STATUS LIKE 'wsrep_local_state_comment'")),
              QStringLiteral("wsrep_local_state_comment\tSynced\n"));
}

} // namespace
