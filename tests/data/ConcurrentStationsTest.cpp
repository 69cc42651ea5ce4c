#include "SeriesLockProbe.h"
#include "TestOrderDatabase.h"
#include "data/MaterialNumber.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <vector>

using namespace etiketpost;

namespace {

// One station process taking numbers; what it prints goes to a file, so that a station stopped or
// killed in the middle of its work keeps every line it wrote.
class StationProcess {
public:
    StationProcess(const data::OrderDatabaseSettings& settings, int count, const QString& outputFile)
        : outputFile_(outputFile) {
        process_.setStandardOutputFile(outputFile);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(ETIKETPOST_BIN_DIR "/take_numbers_station"),
                       {"--socket", settings.socket, "--database", settings.database, "--count",
                        QString::number(count), "--wait"});
    }
    ~StationProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    void waitUntilReady() {
        for (int i = 0; i < 3000 && !output().startsWith("ready\n"); ++i)
            QThread::msleep(10);
        ASSERT_TRUE(output().startsWith("ready\n")) << "station did not come up";
    }
    void go() {
        process_.write("go\n");
        process_.waitForBytesWritten();
    }
    void finish() {
        ASSERT_TRUE(process_.waitForFinished(120000));
        EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process_.exitCode(), 0);
    }
    void sendSignal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
    void waitUntilGone() { process_.waitForFinished(120000); }

    QStringList numbers() const {
        QStringList lines = QString::fromLatin1(output()).split(u'\n', Qt::SkipEmptyParts);
        lines.removeAll(QStringLiteral("ready"));
        return lines;
    }

private:
    QByteArray output() const {
        QFile file(outputFile_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QProcess process_;
    QString outputFile_;
};

// The material numbers first, first + 1, ..., first + count - 1.
QStringList consecutiveNumbers(qint64 first, qint64 count) {
    QStringList numbers;
    for (qint64 n = first; n < first + count; ++n)
        numbers << QString::number(n) + data::MaterialCheckDigit(QString::number(n));
    return numbers;
}

bool ascending(const QStringList& numbers) {
    for (qsizetype i = 1; i < numbers.size(); ++i)
        if (numbers[i - 1] >= numbers[i])
            return false;
    return true;
}

class Stations : public ::testing::Test {
protected:
    std::unique_ptr<StationProcess> start(int count) {
        return std::make_unique<StationProcess>(db_.settings(), count,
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
    std::vector<std::unique_ptr<StationProcess>> stations;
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
    std::vector<std::unique_ptr<StationProcess>> others;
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
