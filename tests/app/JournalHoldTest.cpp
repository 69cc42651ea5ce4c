#include "QStringPrinting.h"
#include "data/StationError.h"
#include "engine/LabelJournal.h"
#include "engine/OperatorTexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

// Station processes of their own on one journal of labels in flight: one station per journal, and a
// station that ends, however it ends, lets go of it.

namespace {

constexpr int waitMs = 30000;

// A station started on the journal; its first line is "startet", or the box that refused it.
std::unique_ptr<QProcess> startStation(const QString& journal) {
    auto station = std::make_unique<QProcess>();
    station->start(QStringLiteral(ETIKETPOST_BIN_DIR "/journal_station"), {journal});
    station->waitForStarted(waitMs);
    return station;
}

QString firstLine(QProcess& station) {
    while (!station.canReadLine() && station.state() == QProcess::Running)
        station.waitForReadyRead(waitMs);
    return QString::fromUtf8(station.readLine()).trimmed();
}

QString refusal(const QString& journal, const QProcess& holder) {
    return engine::texts::journalHeldElsewhere.arg(
        QDir::toNativeSeparators(journal),
        engine::texts::journalHolder.arg(QString::number(holder.processId()), QSysInfo::machineHostName()));
}

class JournalHoldTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    const QString journal = folder.filePath(QStringLiteral("labels-in-flight.json"));
};

TEST_F(JournalHoldTest, ASecondStationOnAJournalAnotherStationHoldsIsRefusedNamingTheFile) {
    const std::unique_ptr<QProcess> holder = startStation(journal);
    ASSERT_EQ(firstLine(*holder), QStringLiteral("startet"));

    const std::unique_ptr<QProcess> second = startStation(journal);
    EXPECT_EQ(firstLine(*second), refusal(journal, *holder));
    ASSERT_TRUE(second->waitForFinished(waitMs));
    EXPECT_EQ(second->exitCode(), 1);
    // The same within one process: the journal object is what holds the file.
    try {
        engine::LabelJournal again(journal);
        ADD_FAILURE() << "a second journal on a held file";
    } catch (const data::StationError& error) {
        EXPECT_EQ(error.text(), refusal(journal, *holder));
    }
    holder->closeWriteChannel();
    EXPECT_TRUE(holder->waitForFinished(waitMs));
}

TEST_F(JournalHoldTest, AStationThatEndsHoweverItEndsLetsGoOfItsJournal) {
    const struct {
        const char* how;
        std::function<void(QProcess&)> end;
    } endings[] = {
        {"closed", [](QProcess& station) { station.closeWriteChannel(); }},
        {"killed", [](QProcess& station) { ::kill(static_cast<pid_t>(station.processId()), SIGKILL); }},
    };
    for (const auto& ending : endings) {
        const std::unique_ptr<QProcess> holder = startStation(journal);
        ASSERT_EQ(firstLine(*holder), QStringLiteral("startet")) << ending.how;
        ending.end(*holder);
        ASSERT_TRUE(holder->waitForFinished(waitMs)) << ending.how;

        const std::unique_ptr<QProcess> next = startStation(journal);
        EXPECT_EQ(firstLine(*next), QStringLiteral("startet")) << ending.how;
        next->closeWriteChannel();
        EXPECT_TRUE(next->waitForFinished(waitMs)) << ending.how;
    }
}

} // namespace
