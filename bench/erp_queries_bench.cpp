#include "BenchSupport.h"
#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace etiketpost;

// The ERP reads behind one spine job (item setup and its two print values) and one work-note import
// (copies, then each copy's customer setup), on the ERP demo database through the SQLite ODBC driver:
// the cost of the ODBC path itself. A larger ERP adds items with a setup row, each sold on a sales line
// with one copy, to show that the reads of one job or one work note do not grow with the ERP.

namespace {

QTemporaryDir* folder = nullptr;
QString demoConnectionString;

// The demo database with extraLines more items, sales lines and copies.
erp::ErpSettings demoWith(int extraLines) {
    static int made = -1;
    if (made != extraLines) {
        const QString root = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral(".."));
        demoConnectionString =
            runProgram(QStringLiteral("bash"), {root + QStringLiteral("/scripts/erp-demo"), folder->path()});
        const QByteArray more =
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO \"QX PROD$Item\" (\"No_\", \"FAUST\", \"ISBN\") "
                "SELECT 'B' || i, 10000000 + i, 9780000000000 + i FROM n;"
                "INSERT INTO \"QX PROD$QX Preparation Setup\" (\"Setup Source Type\", \"Setup Source No\", "
                "\"Line No_\", \"Prep_ Code\", \"Value Code\") "
                "SELECT 0, \"No_\", 10000, 'PFARVE', 'BLÅ' FROM \"QX PROD$Item\" WHERE \"No_\" LIKE 'B%';"
                "INSERT INTO \"QX PROD$Sales Line\" (\"Document Type\", \"Document No_\", \"Line No_\", "
                "\"Sell-to Customer No_\", \"No_\", \"Quantity\", \"FAUST\", \"Work Note No_\", "
                "\"Order Type\") SELECT 1, 'SB-' || \"No_\", 10000, '1001', \"No_\", 1, \"FAUST\", "
                "'W' || (\"FAUST\" / 10), 'ORDRE' FROM \"QX PROD$Item\" WHERE \"No_\" LIKE 'B%';"
                "INSERT INTO \"QX PROD$QX Copy Detail Line\" (\"Document Type\", \"Document No_\", "
                "\"Document Line No_\", \"Line No_\", \"Material No_\", \"Bar Code\") "
                "SELECT 1, \"Document No_\", 10000, 10000, 'EX-' || \"Document No_\", '' "
                "FROM \"QX PROD$Sales Line\" WHERE \"Document No_\" LIKE 'SB-%';")
                .arg(extraLines)
                .toUtf8();
        if (extraLines > 0)
            runProgram(QStringLiteral("sqlite3"), {folder->filePath(QStringLiteral("erp-demo.sqlite"))},
                       more);
        made = extraLines;
    }
    erp::ErpSettings settings;
    settings.connectionString = demoConnectionString;
    settings.schema = QStringLiteral("main");
    return settings;
}

void OpenConnection(benchmark::State& state) {
    const erp::ErpSettings settings = demoWith(0);
    for (auto _ : state) {
        erp::ErpConnection connection(settings);
        connection.open();
    }
}
BENCHMARK(OpenConnection)->Unit(benchmark::kMicrosecond);

void SpineJobLookups(benchmark::State& state) {
    erp::ErpConnection connection(demoWith(static_cast<int>(state.range(0))));
    erp::ErpQueries erp(connection);
    for (auto _ : state) {
        for (const erp::ItemPreparationRow& row : erp.itemPreparation(QStringLiteral("29045678"))) {
            if (row.prepCode == QStringLiteral("PFARVE") || row.prepCode == QStringLiteral("TYKKELSE"))
                benchmark::DoNotOptimize(erp.printValue(row.valueCode, row.prepCode));
        }
    }
}
BENCHMARK(SpineJobLookups)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

void WorkNoteImportReads(benchmark::State& state) {
    erp::ErpConnection connection(demoWith(static_cast<int>(state.range(0))));
    erp::ErpQueries erp(connection);
    for (auto _ : state) {
        for (const erp::WorkNoteCopyRow& copy : erp.workNoteCopies(QStringLiteral("AS20417")))
            benchmark::DoNotOptimize(erp.customerPreparation(copy.sellToCustomerNo));
    }
}
BENCHMARK(WorkNoteImportReads)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    return runBenchmarks(argc, argv);
}
