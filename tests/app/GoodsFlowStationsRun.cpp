#include "GoodsFlowStationsRun.h"

#include "OutputTools.h"
#include "PrivateServices.h"
#include "QStringPrinting.h"
#include "TestOrderDatabase.h"
#include "station/OperatorTexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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

void expectEveryCopyLabelledOnce(const TestOrderDatabase& db, OwnPrintSystem& printer, const QStringList& servers) {
    printer.waitUntilIdle();
    const QDir output(printer.outputFolder(defaultQueue));
    const QStringList before = output.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    std::vector<std::unique_ptr<QProcess>> stations;
    for (const QString& server : servers) {
        stations.push_back(std::make_unique<QProcess>());
        stations.back()->start(QStringLiteral(ETIKETPOST_BIN_DIR "/goods_flow_station"),
                               QStringList{server, db.name()} + fiftyGoodsFlowCodes());
    }
    for (const auto& process : stations) {
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        for (const QString& line :
             QString::fromUtf8(process->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            EXPECT_EQ(line, station::texts::labelsAlreadyPrinted)
                << "the only thing a station may meet is the other's work";
    }

    EXPECT_EQ(db.sql(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT materialenr), SUM(klargjort IS NULL) "
                                    "FROM eksemplar WHERE materialenr <> ''")),
              QStringLiteral("100\t100\t0\n"));
    EXPECT_EQ(db.sql(QStringLiteral("SELECT v.barcode FROM vareflow v JOIN eksemplar e ON e.vksbarcode = "
                                    "v.barcode GROUP BY v.id HAVING COUNT(*) > MAX(v.antal)")),
              QString())
        << "goods-flow labels with more copies than their count";
    // Every label that came out carries the number of exactly one copy, and every copy has one label.
    printer.waitUntilIdle();
    const QStringList storedNumbers =
        db.sql(QStringLiteral("SELECT materialenr FROM eksemplar ORDER BY materialenr")).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(printedNumbersSince(output, before), storedNumbers);
}
