#include "engine/Scan.h"
#include "EngineRig.h"
#include "EventWait.h"
#include "QStringPrinting.h"
#include "data/OrderDatabaseConnection.h"
#include "labels/layout/LabelError.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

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

// The finish's own stamp meets a copy row that another session holds: the command ends after the lock
// wait, and the stamp goes on beside the operator with the turn kept, until the row is free.
TEST_F(ScanEnd, AFinishWhoseStampIsRefusedLeavesItToGoOnBesideTheOperatorWithTheTurnKept) {
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("row-holder"));
    data::openOrderDatabase(holder, rig.db.settings());
    {
        QSqlQuery hold(holder);
        engine::Scan scan(rig.engine);
        scan.holdTurn(rig.dm.TakeTurn(QStringLiteral("vareflow:") + code));
        rig.engine.PrepareCopy(scan, QStringLiteral("106"), code, false, QString());
        ASSERT_TRUE(hold.exec(QStringLiteral("START TRANSACTION")));
        ASSERT_TRUE(hold.exec(QStringLiteral("SELECT id FROM eksemplar WHERE id = 106 FOR UPDATE")));
        scan.finish();
        EXPECT_FALSE(stamped(106));
        EXPECT_FALSE(turnFree()) << "the turn waits for the stamp";
        ASSERT_TRUE(rig.engine.labelsInFlight().find(QStringLiteral("106")));

        hold.exec(QStringLiteral("ROLLBACK"));
    }
    EXPECT_TRUE(waitFor([this] { return stamped(106); }));
    EXPECT_TRUE(waitFor([this] { return turnFree(); }));
    EXPECT_FALSE(rig.engine.labelsInFlight().find(QStringLiteral("106")));
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
    holder.close();
    holder = {};
    QSqlDatabase::removeDatabase(QStringLiteral("row-holder"));
}

} // namespace
