#include "ClusterServices.h"
#include "GoodsFlowStationsRun.h"
#include "PrinterSettingsSandbox.h"
#include "station/OperatorTexts.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

// Two stations on two nodes of the cluster scan the same goods-flow labels at the same moment: the
// label's turn holds across the nodes, so every copy is labelled once.
TEST(GoodsFlowOnTheCluster, TwoStationsOnTwoNodesLabelEveryCopyExactlyOnce) {
    printer().accept(QStringLiteral("Godex-G500"));
    PrinterSettingsSandbox printerChoices;
    TestOrderDatabase db({QStringLiteral("two-copy-goods-flow-labels.sql")}, cluster().socket(1));
    expectEveryCopyLabelledOnce(db, printer(), {cluster().hosts(1), cluster().hosts(2)});
}

// The node of one of the two stations is killed while they scan: that station goes on through the other
// nodes. A scan the loss cut short is finished by scanning its label again, and still no copy is labelled
// twice, no number printed twice, and no copy counted without its label.
TEST(GoodsFlowOnTheCluster, ANodeKilledWhileTwoStationsScanCostsNoLabelTwice) {
    printer().accept(QStringLiteral("Godex-G500"));
    PrinterSettingsSandbox printerChoices;
    TestOrderDatabase db({QStringLiteral("two-copy-goods-flow-labels.sql")}, cluster().socket(1));
    const auto killSecondNodeOnceUnderWay = [&db] {
        QElapsedTimer waited;
        waited.start();
        while (db.sql(QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE klargjort IS NOT NULL")).toInt() < 20 &&
               !waited.hasExpired(180000))
            QThread::msleep(100);
        cluster().killNode(2);
    };
    const QStringList told = expectEveryCopyLabelledOnceDespite(
        db, printer(), {cluster().hosts(2), cluster().hosts(3)}, killSecondNodeOnceUnderWay, cluster().hosts(1));
    // What the loss cost the operators, besides finding the other's work, is shown, not judged: a scan cut
    // short may end in the client's error.
    for (const QString& line : told)
        if (line != etiketpost::station::texts::labelsAlreadyPrinted)
            std::printf("told the operator: %s\n", qPrintable(line));
    cluster().start();
}
