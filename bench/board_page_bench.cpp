// The floor board on a production table of 1 000 000 copies (a year of them, a few hundred numbered but
// not counted, twenty thousand of work notes) and 100 000 spine jobs: one whole reading of the order
// database as the board's user (what every page and /metrics show), and making the page's data and the
// metrics from it (what each request costs). The data live in vks_board_bench, which scripts/bench makes
// from the schema; the board's user is made by scripts/order-db.
#include "BenchSupport.h"
#include "board/BoardConfig.h"
#include "board/BoardJson.h"
#include "board/BoardMetrics.h"
#include "board/OrderDatabaseReader.h"
#include "board/PlotterFolderReading.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace etiketpost;

namespace {

const QString benchDatabase = QStringLiteral("vks_board_bench");

data::OrderDatabaseSettings settings(const QString& user, const QString& password) {
    data::OrderDatabaseSettings s = board::BoardConfig::boardDatabaseDefaults();
    s.socket = benchSetting("ETIKETPOST_BENCH_SOCKET");
    s.database = benchDatabase;
    s.user = user;
    s.password = password;
    s.readTimeoutSeconds = 600;
    return s;
}

// A copy prepared every 31.5 seconds over the last year up to now; every 5000th numbered but not
// counted; 20 000 of work notes, numbered and never counted; 100 000 orders of two libraries, one with
// a series of its own; 100 000 spine jobs.
void fill() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("fill"));
    data::openOrderDatabase(db, settings(QStringLiteral("registrering"), QStringLiteral("Hapkrum")));
    for (const char* statement :
         {"DELETE FROM eksemplar", "DELETE FROM biblioteksordre", "DELETE FROM biblioteksordrelinie",
          "DELETE FROM plotryg", "DELETE FROM sekvensnr",
          "INSERT INTO biblioteksordre (ordrenr, kundenr) SELECT seq, IF(seq % 10 = 0, 'K2', 'K1') "
          "FROM seq_1_to_100000",
          "INSERT INTO biblioteksordrelinie (ordrenr, linie, titel) SELECT seq, 1, CONCAT('Titel ', seq) "
          "FROM seq_1_to_100000",
          "INSERT INTO eksemplar (ordrenr, ordrelinie, materialenr, vksbarcode, klargjort) "
          "SELECT 1 + seq % 100000, 1, LPAD(seq, 10, '0'), CONCAT('I', LPAD(seq DIV 3, 9, '0')), "
          "IF(seq % 5000 = 0, NULL, NOW() - INTERVAL 365 DAY + INTERVAL seq * 31.5 SECOND) "
          "FROM seq_1_to_1000000",
          "INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr) "
          "SELECT CONCAT('AS', seq DIV 10), 1 + seq % 10, seq, LPAD(5000000000 + seq, 10, '0') "
          "FROM seq_1_to_20000",
          "INSERT INTO sekvensnr (name, status, naeste, slut) VALUES ('', 'aktiv', 300000000, 300500000), "
          "('K2', 'aktiv', 400000000, 400001000)",
          "INSERT INTO plotryg (dato, serie, faust) SELECT NOW() - INTERVAL seq MINUTE, 'S', LPAD(seq, 8, "
          "'0') "
          "FROM seq_1_to_100000",
          "ANALYZE TABLE eksemplar, biblioteksordre, biblioteksordrelinie, plotryg"})
        data::runBound(db, QString::fromLatin1(statement));
    db.close();
}

// The board's peak resident memory so far, in MB.
double peakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// One look through a plotter folder of 300 000 files, and how much the board's peak memory grew by it.
void plotterFolder(benchmark::State& state) {
    constexpr int files = 300000;
    QTemporaryDir folder;
    for (int i = 0; i < files; ++i) {
        QFile file(folder.filePath(QStringLiteral("%1.TXT").arg(i, 6, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the plotter files");
            return;
        }
    }
    const double before = peakMegabytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(board::readPlotterFolder(folder.path(), std::chrono::seconds(60)));
    state.counters["peak_growth_MB"] = peakMegabytes() - before;
}

void registerBenchmarks() {
    benchmark::RegisterBenchmark("Board/PlotterFolderOf300000Files", plotterFolder)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    const data::OrderDatabaseSettings boardUser =
        settings(QStringLiteral("tavle"), QStringLiteral("Tavlelaes"));
    benchmark::RegisterBenchmark("Board/ReadOrderDatabase",
                                 [boardUser](benchmark::State& state) {
                                     try {
                                         board::OrderDatabaseReader reader(boardUser);
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(reader.read());
                                     } catch (const std::exception& e) {
                                         state.SkipWithError(e.what());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(40);
    benchmark::RegisterBenchmark("Board/PageDataAndMetricsPerRequest", [boardUser](benchmark::State& state) {
        try {
            board::OrderDatabaseReader reader(boardUser);
            board::BoardSnapshot snapshot;
            snapshot.now = QDateTime::currentDateTime();
            snapshot.database = std::make_shared<const board::DatabaseView>(reader.read());
            for (auto _ : state) {
                benchmark::DoNotOptimize(board::boardJson(snapshot, 60));
                benchmark::DoNotOptimize(board::boardMetrics(snapshot));
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    })->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        fill();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "board_page_bench: %s\n", e.what());
        return 1;
    }
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
