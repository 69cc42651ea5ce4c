#include "engine/Scan.h"
#include "EngineRig.h"
#include "EventWait.h"
#include "QStringPrinting.h"
#include "labels/layout/LabelError.h"

#include <gtest/gtest.h>

using namespace etiketpost;

// A scan's end: its finish stamps the copies whose labels are out and only then lets go of its turn; a
// scan that an error ends only releases, and its stamps and boxes follow once the window's thread is free.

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
    EXPECT_TRUE(turnFree());
    EXPECT_FALSE(stamped(101));
}

} // namespace
