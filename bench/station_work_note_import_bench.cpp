// The import of one work note of 500 copies, from the ERP read to the last label: every copy
// inserted, one in ten given a number from the shared series under its lock, each labelled through
// the engine with RFID off into a print target that keeps the labels, so that the print system's own
// time is left out. Each repetition imports the work note again, replacing its copies. The ERP is
// the demo database through the SQLite ODBC driver with the work note added; scripts/bench starts the
// order-database server and sets ETIKETPOST_BENCH_SOCKET and ETIKETPOST_BENCH_DATABASE.
// StoreWorkNote is the step of the import that writes the order database: the work note's 500 copy
// rows replaced in one transaction, their ids read back, without the ERP, the numbers or the labels.
#include "CapturingPrintTarget.h"
#include "EngineBenchStation.h"
#include "data/BoundQuery.h"
#include "data/StationError.h"
#include "data/TDM.h"
#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"
#include "station/WorkNoteCopyTable.h"
#include "station/WorkNoteImport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace etiketpost;

namespace {

constexpr int copies = 500;

// Work note 900500: fifty sales lines of five customers, ten copies each, one in ten without a bar code.
const char* const erpWorkNote =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
    "INSERT INTO \"QX PROD$Sales Line\" (\"Document Type\", \"Document No_\", \"Line No_\", "
    "\"Sell-to Customer No_\", \"No_\", \"Quantity\", \"FAUST\", \"Work Note No_\", \"Order Type\") "
    "SELECT 1, 'SO-B' || i, 10000, 'B' || (i % 5), '70001', 10, '29045678', '900500', 'ORDRE' FROM n;"
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 499) "
    "INSERT INTO \"QX PROD$QX Copy Detail Line\" (\"Document Type\", \"Document No_\", \"Document Line "
    "No_\", "
    "\"Line No_\", \"Material No_\", \"Bar Code\", \"Collection Code 10\", \"Collection Code 20\", "
    "\"Collection Code 30\", \"Collection Code 40\") "
    "SELECT 1, 'SO-B' || (i / 10 + 1), 10000, 10000 * (i % 10 + 1), 'EX-B' || i, "
    "CASE WHEN i % 10 = 0 THEN '' ELSE 3900000000 + i END, 'HOVED', 'VOKSEN', 'SKØN', 'SLÆGT' FROM n;"
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4) "
    "INSERT INTO \"QX PROD$QX Preparation Setup\" (\"Setup Source Type\", \"Setup Source No\", \"Line No_\", "
    "\"Prep_ Code\", \"Value Type\", \"Value Text\") "
    "SELECT 1, 'B' || i, 10000, 'ETIKETFILIAL1', 1, 'Filial ' || i FROM n;";

const char* const orderDatabase[] = {
    "INSERT INTO kunder (kundenummer, bibnavn, labeltype) "
    "SELECT CONCAT('B', seq), CONCAT('Bibliotek nr. ', seq), '1' FROM seq_0_to_4",
    "INSERT INTO titler (faust, dk5, forfatter, titel1, dbfuge) "
    "VALUES ('29045678', '99.4', 'Nørgaard, Lise', 'Kun en pige', '1917')",
    "INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES (1, '', 'aktiv', 100000000, 199999999)",
};

// The bench station importing from the demo ERP with the work note added; labels are kept in memory.
struct ImportStation : EngineBenchStation {
    ImportStation() : EngineBenchStation(orderDatabase) {
        const QString root = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral(".."));
        erp::ErpSettings erpSettings;
        erpSettings.connectionString = runProgram(
            QStringLiteral("bash"), {root + QStringLiteral("/scripts/erp-demo"), erpFolder.path()});
        erpSettings.schema = QStringLiteral("main");
        runProgram(QStringLiteral("sqlite3"), {erpFolder.filePath(QStringLiteral("erp-demo.sqlite"))},
                   erpWorkNote);
        erpConnection = std::make_unique<erp::ErpConnection>(erpSettings);
        erp = std::make_unique<erp::ErpQueries>(*erpConnection);
        engine = engineFor(printed);
        import = std::make_unique<station::WorkNoteImport>(*dm, *erp, *engine, op, station);
    }

    QTemporaryDir erpFolder;
    std::unique_ptr<erp::ErpConnection> erpConnection;
    std::unique_ptr<erp::ErpQueries> erp;
    CapturingPrintTarget printed;
    std::unique_ptr<engine::CopyPreparationEngine> engine;
    std::unique_ptr<station::WorkNoteImport> import;
};

ImportStation& benchStation() {
    static ImportStation prepared;
    return prepared;
}

void ImportWorkNote(benchmark::State& state) {
    ImportStation& s = benchStation();
    static const bool warmedUp = [&s] { // fonts, statements, connections
        s.import->importWorkNote(QStringLiteral("900500"), false);
        s.printed.printed.clear();
        return true;
    }();
    benchmark::DoNotOptimize(warmedUp);
    for (auto _ : state) {
        s.import->importWorkNote(QStringLiteral("900500"), false);
        state.PauseTiming();
        if (s.printed.printed.size() != copies || !s.op.messages.isEmpty()) {
            state.SkipWithError("the work note was not labelled in full");
            break;
        }
        s.printed.printed.clear();
        state.ResumeTiming();
    }
    state.counters["copies/s"] =
        benchmark::Counter(static_cast<double>(copies * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ImportWorkNote)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 500 copies as the import hands them to the order database, every one with its bar code.
QList<station::WorkNoteCopy> storedCopies() {
    QList<station::WorkNoteCopy> rows;
    for (int i = 0; i < copies; ++i) {
        const QString customer = QStringLiteral("B%1").arg(i % 5);
        const QString barCode = QString::number(3900000000LL + i);
        rows.append({QStringLiteral("900501"),
                     i + 1,
                     {customer, QStringLiteral("EX-C%1").arg(i), barCode, QStringLiteral("HOVED"),
                      QStringLiteral("VOKSEN"), QStringLiteral("SKØN"), QStringLiteral("SLÆGT"),
                      QStringLiteral("29045678")},
                     barCode,
                     QStringLiteral("Filial %1").arg(i % 5),
                     QStringLiteral("1")});
    }
    return rows;
}

void StoreWorkNote(benchmark::State& state) {
    station::WorkNoteCopyTable table(benchStation().dm->connection());
    const QList<station::WorkNoteCopy> rows = storedCopies();
    for (auto _ : state)
        if (table.replaceWorkNote(QStringLiteral("900501"), rows).size() != copies)
            state.SkipWithError("the work note was not stored in full");
    state.counters["copies/s"] =
        benchmark::Counter(static_cast<double>(copies * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(StoreWorkNote)->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    try {
        benchStation();
    } catch (const std::exception& e) {
        return benchmarkStopped(argv[0], e);
    }
    return runBenchmarks(argc, argv);
}
