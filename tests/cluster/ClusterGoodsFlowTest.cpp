#include "ClusterServices.h"
#include "GoodsFlowStationsRun.h"
#include "PrinterSettingsSandbox.h"

#include <gtest/gtest.h>

// Two stations on two nodes of the cluster scan the same goods-flow labels at the same moment: the
// label's turn holds across the nodes, so every copy is labelled once.
TEST(GoodsFlowOnTheCluster, TwoStationsOnTwoNodesLabelEveryCopyExactlyOnce) {
    printer().accept(QStringLiteral("Godex-G500"));
    PrinterSettingsSandbox printerChoices;
    TestOrderDatabase db({QStringLiteral("two-copy-goods-flow-labels.sql")}, cluster().socket(1));
    expectEveryCopyLabelledOnce(db, printer(), {cluster().hosts(1), cluster().hosts(2)});
}
