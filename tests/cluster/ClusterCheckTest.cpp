#include "ClusterServices.h"
#include "QStringPrinting.h"
#include "check/OperatorTexts.h"
#include "check/OrderDatabaseCheck.h"

#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

check::CheckLine serverLine(const data::OrderDatabaseSettings& settings) {
    for (const check::CheckLine& line : check::checkOrderDatabase(settings, settings.host))
        if (line.subject == check::texts::serverKindSubject)
            return line;
    ADD_FAILURE() << "no line about the server";
    return {};
}

// The station check names the cluster and this node's state, and fails on a node out of step with the
// others (a donor, desynced while it copies its data to a joining node).
TEST(CheckOnTheCluster, NamesTheClusterAndFailsOnANodeOutOfStep) {
    TestOrderDatabase db({}, cluster().socket(1));
    const check::CheckLine synced = serverLine(stationOnNode(db, 3));
    EXPECT_TRUE(synced.ok) << synced.text.toStdString();
    EXPECT_TRUE(synced.text.startsWith(QStringLiteral("klynge af 3 noder"))) << synced.text.toStdString();
    EXPECT_TRUE(synced.text.contains(QStringLiteral("Synced, Primary"))) << synced.text.toStdString();

    cluster().sql(3, QStringLiteral("SET GLOBAL wsrep_desync = ON"));
    const check::CheckLine desynced = serverLine(stationOnNode(db, 3));
    cluster().sql(3, QStringLiteral("SET GLOBAL wsrep_desync = OFF"));
    EXPECT_FALSE(desynced.ok);
    EXPECT_TRUE(desynced.text.contains(QStringLiteral("Donor/Desynced"))) << desynced.text.toStdString();
}

} // namespace
