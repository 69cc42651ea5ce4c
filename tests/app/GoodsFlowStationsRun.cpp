#include "GoodsFlowStationsRun.h"

#include "OutputTools.h"
#include "PrivateServices.h"
#include "QStringPrinting.h"
#include "TestOrderDatabase.h"
#include "station/OperatorTexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace etiketpost;

namespace {

const QString defaultQueue = QStringLiteral("Godex-G500");

QStringList printedNumbersSince(const QDir& output, const QStringList& before) {
    QStringList numbers;
    for (const QString& name : output.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        if (before.contains(name))
            continue;
        QFile pdf(output.filePath(name));
        if (!pdf.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << name.toStdString();
        numbers << readBarcodes(rasterizePdf(pdf.readAll(), 203));
    }
    numbers.sort();
    return numbers;
}

} // namespace

QStringList fiftyGoodsFlowCodes() {
    QStringList codes;
    for (int label = 1; label <= 50; ++label)
        codes << QStringLiteral("I%1").arg(label, 9, 10, QLatin1Char('0'));
    return codes;
}

namespace {

// Runs one station per server at once, every second one scanning the labels in the opposite order, so
// that they meet in the middle, each holding turns the other asks for; printing by the route, with
// `meanwhile` run while they scan. Every line they printed.
QStringList runStations(
    const TestOrderDatabase& db, const QStringList& servers, const std::function<void()>& meanwhile,
    labels::SystemLabelPrintTarget::Route route = labels::SystemLabelPrintTarget::Route::OwnPrintSystem) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (route == labels::SystemLabelPrintTarget::Route::QtPrinter)
        environment.insert(QStringLiteral("GOODS_FLOW_STATION_ROUTE"), QStringLiteral("qt-printer"));
    std::vector<std::unique_ptr<QProcess>> stations;
    for (const QString& server : servers) {
        QStringList codes = fiftyGoodsFlowCodes();
        if (stations.size() % 2 == 1)
            std::reverse(codes.begin(), codes.end());
        stations.push_back(std::make_unique<QProcess>());
        stations.back()->setProcessEnvironment(environment);
        stations.back()->start(QStringLiteral(ETIKETPOST_BIN_DIR "/goods_flow_station"),
                               QStringList{server, db.name()} + codes);
    }
    if (meanwhile)
        meanwhile();
    QStringList lines;
    for (const auto& process : stations) {
        EXPECT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        lines += QString::fromUtf8(process->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    return lines;
}

// The only thing a station may meet is the other's work: labels printed already, or a label the other
// still labels (when its labels wait in a queue longer than this station waits for its turn).
void expectOnlyTheOthersWork(const QStringList& lines) {
    const QStringList othersWork{station::texts::labelsAlreadyPrinted,
                                 station::texts::goodsFlowLabelHeldElsewhere};
    for (const QString& line : lines)
        EXPECT_TRUE(othersWork.contains(line)) << line.toStdString();
}

// Every copy stamped with a number of its own, no goods-flow label over its count, and every label that
// came out since `before` carries the number of exactly one copy, every copy's once.
void expectEachCopyOnce(const TestOrderDatabase& db, OwnPrintSystem& printer, const QStringList& before) {
    EXPECT_EQ(db.sql(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT materialenr), SUM(klargjort IS NULL) "
                                    "FROM eksemplar WHERE materialenr <> ''")),
              QStringLiteral("100\t100\t0\n"));
    EXPECT_EQ(db.sql(QStringLiteral("SELECT v.barcode FROM vareflow v JOIN eksemplar e ON e.vksbarcode = "
                                    "v.barcode GROUP BY v.id HAVING COUNT(*) > MAX(v.antal)")),
              QString())
        << "goods-flow labels with more copies than their count";
    printer.waitUntilIdle();
    const QStringList storedNumbers =
        db.sql(QStringLiteral("SELECT materialenr FROM eksemplar ORDER BY materialenr"))
            .split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(printedNumbersSince(QDir(printer.outputFolder(defaultQueue)), before), storedNumbers);
}

QStringList labelsSoFar(OwnPrintSystem& printer) {
    printer.waitUntilIdle();
    return QDir(printer.outputFolder(defaultQueue)).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

} // namespace

void expectEveryCopyLabelledOnce(const TestOrderDatabase& db, OwnPrintSystem& printer,
                                 const QStringList& servers, labels::SystemLabelPrintTarget::Route route) {
    const QStringList before = labelsSoFar(printer);
    expectOnlyTheOthersWork(runStations(db, servers, {}, route));
    expectEachCopyOnce(db, printer, before);
}

QStringList expectEveryCopyLabelledOnceDespite(const TestOrderDatabase& db, OwnPrintSystem& printer,
                                               const QStringList& servers,
                                               const std::function<void()>& meanwhile,
                                               const QString& lastServer) {
    const QStringList before = labelsSoFar(printer);
    const QStringList told = runStations(db, servers, meanwhile);
    expectOnlyTheOthersWork(runStations(db, {lastServer}, {}));
    expectEachCopyOnce(db, printer, before);
    return told;
}
