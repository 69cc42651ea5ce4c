#include "engine/Scan.h"
#include "EngineRig.h"
#include "EventWait.h"
#include "QStringPrinting.h"
#include "data/OrderDatabaseConnection.h"
#include "labels/layout/LabelError.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

// A scan's end: its finish stamps the copies whose labels are out and only then lets go of its turn; a
// scan that an error ends only releases, and its stamps and boxes follow once the window's thread is free.
// A stamp the database refuses goes on beside the operator, and the turn waits for it.

namespace {

const QString code = QStringLiteral("I000123456");

class ScanEnd : public ::testing::Test {
protected:
    bool stamped(int id) const {
        return rig.db.sql(QStringLiteral("SELECT klargjort IS NOT NULL FROM eksemplar WHERE id = %1").arg(id))
                   .trimmed() == QLatin1String("1");
    }
    // Whether another station could have the turn on the goods-flow label now.
    bool turnFree() const {
        return rig.db.sql(QStringLiteral("SELECT IS_FREE_LOCK('etiketpost:vareflow:%1')").arg(code))
                   .trimmed() == QLatin1String("1");
    }

    EngineRig rig;
};

TEST_F(ScanEnd, TheFinishStampsTheCopiesWhoseLabelsAreOutAndThenLetsGoOfTheTurn) {
    engine::Scan scan(rig.engine);
    scan.holdTurn(rig.dm.TakeTurn(QStringLiteral("vareflow:") + code));
    rig.engine.PrepareCopy(scan, QStringLiteral("106"), code, false, QString());
    // The label is out at once (the capture follows no job), yet nothing is stamped while the scan lasts.
    EXPECT_FALSE(stamped(106));
    EXPECT_FALSE(turnFree());
    scan.finish();
    EXPECT_TRUE(stamped(106));
    EXPECT_TRUE(turnFree());
    EXPECT_EQ(rig.station.remainingText, QStringLiteral("4999 numre tilbage"));
}

TEST_F(ScanEnd, AScanEndedByAnErrorOnlyReleasesAndItsLabelsOutAreStampedBeforeItsTurnGoes) {
    rig.printed.onPrint = [this](const labels::LabelLayout&) {
        if (!rig.printed.printed.empty())
            throw labels::labelNotPrinted(QStringLiteral("Etiketrullen er tom"));
    };
    try {
        engine::Scan scan(rig.engine);
        scan.holdTurn(rig.dm.TakeTurn(QStringLiteral("vareflow:") + code));
        rig.engine.PrepareCopy(scan, QStringLiteral("106"), code, false, QString());
        rig.engine.PrepareCopy(scan, QStringLiteral("101"), code, false, QString());
        ADD_FAILURE() << "the second label was printed";
        scan.finish();
    } catch (const labels::LabelError&) {
    }
    EXPECT_FALSE(stamped(106)) << "no stamp from the scan's end";
    EXPECT_FALSE(turnFree()) << "the turn waits for the stamp";
    EXPECT_TRUE(rig.op.messages.isEmpty());

    EXPECT_TRUE(waitFor([this] { return stamped(106); }));
    // The stamp is told back from beside the operator, and the turn goes then.
    EXPECT_TRUE(waitFor([this] { return turnFree(); }));
    EXPECT_FALSE(stamped(101));
}

// Another session that holds copy rows locked.
class CopyRowHolder {
public:
    explicit CopyRowHolder(const data::OrderDatabaseSettings& settings)
        : db_(QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("row-holder"))) {
        data::openOrderDatabase(db_, settings);
    }
    ~CopyRowHolder() {
        db_.close();
        db_ = {};
        QSqlDatabase::removeDatabase(QStringLiteral("row-holder"));
    }
    bool hold(int copyId) {
        QSqlQuery query(db_);
        return query.exec(QStringLiteral("START TRANSACTION")) &&
               query.exec(QStringLiteral("SELECT id FROM eksemplar WHERE id = %1 FOR UPDATE").arg(copyId));
    }
    void release() { QSqlQuery(db_).exec(QStringLiteral("ROLLBACK")); }

private:
    QSqlDatabase db_;
};

// The finish's own stamp meets a copy row that another session holds: the command ends after the lock
// wait, and the stamp goes on beside the operator with the turn kept, until the row is free.
TEST_F(ScanEnd, AFinishWhoseStampIsRefusedLeavesItToGoOnBesideTheOperatorWithTheTurnKept) {
    CopyRowHolder holder(rig.db.settings());
    {
        engine::Scan scan(rig.engine);
        scan.holdTurn(rig.dm.TakeTurn(QStringLiteral("vareflow:") + code));
        rig.engine.PrepareCopy(scan, QStringLiteral("106"), code, false, QString());
        ASSERT_TRUE(holder.hold(106));
        scan.finish();
        EXPECT_FALSE(stamped(106));
        EXPECT_FALSE(turnFree()) << "the turn waits for the stamp";
        ASSERT_TRUE(rig.engine.labelsInFlight().find(QStringLiteral("106")));
        holder.release();
    }
    EXPECT_TRUE(waitFor([this] { return stamped(106); }));
    EXPECT_TRUE(waitFor([this] { return turnFree(); }));
    EXPECT_FALSE(rig.engine.labelsInFlight().find(QStringLiteral("106")));
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
}

// A station closed while its stamps wait beside the operator keeps them in its journal, and its next
// start stamps them.
TEST_F(ScanEnd, AStationClosedWhileItsStampsWaitStampsThemAtItsNextStart) {
    CopyRowHolder holder(rig.db.settings());
    JournalFolder journal;
    auto station = std::make_unique<engine::CopyPreparationEngine>(
        rig.dm, rig.op, rig.station, rig.clock, rig.reader, rig.reports, rig.printed, journal.follow());
    {
        engine::Scan scan(*station);
        station->PrepareCopy(scan, QStringLiteral("106"), code, false, QString());
        ASSERT_TRUE(holder.hold(106));
        scan.finish();
    }
    QElapsedTimer closing;
    closing.start();
    station.reset(); // waits for a try under way
    RecordProperty("millisecondsToClose", static_cast<int>(closing.elapsed()));
    holder.release();
    EXPECT_FALSE(stamped(106)) << "the try under way ended with the station";

    station = std::make_unique<engine::CopyPreparationEngine>(
        rig.dm, rig.op, rig.station, rig.clock, rig.reader, rig.reports, rig.printed, journal.follow());
    station->labelsInFlight().resume();
    EXPECT_TRUE(waitFor([this] { return stamped(106); }));
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
}

} // namespace
