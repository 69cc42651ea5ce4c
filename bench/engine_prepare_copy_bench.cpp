// PrepareCopy without RFID on an order database of 100 000 copies, from the call to the label handed
// to the print system: a new copy (material number taken under the series lock, stored, label printed)
// and a reprint of a numbered copy. Each repetition is one copy, so the aggregates are over single
// calls: median and 99th percentile. Between two copies the print system finishes its jobs, outside
// the timing, as between two scans. The same two runs with the labels kept in memory show what the
// station spends before the print system. The libraries' label types run through the standard and the
// customer layouts. scripts/bench starts the order-database server and the print system and sets
// ETIKETPOST_BENCH_SOCKET, ETIKETPOST_BENCH_DATABASE and CUPS_SERVER; the labels go to the default
// cups-pdf queue. The statements each copy sends to the order database are counted with the time.
#include "CapturingPrintTarget.h"
#include "EngineBenchStation.h"
#include "LabelQueueChoice.h"
#include "data/BoundQuery.h"
#include "data/StationError.h"
#include "data/TDM.h"
#include "engine/Scan.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>

using namespace etiketpost;

namespace {

constexpr int copies = 100000;
constexpr int repetitions = 200;

// A hundred libraries over the label types without RFID, a thousand titles, ten thousand orders of
// ten copies each, and a shared series with room for every copy.
const char* const orderDatabase[] = {
    "INSERT INTO kunder (kundenummer, bibnavn, ejerinfo_label, labeltype) "
    "SELECT CONCAT('B', seq), CONCAT('Bibliotek nr. ', seq), 'Tilhører kommunen', "
    "ELT(1 + seq % 16, '1', '1gs', '1he', '1dorir', '1sv', 'ag', '5', '5ods', 'vuzuzid', 'veroriz', "
    "'vevedav', 'zavuzo', 'glos', 'balk', 'fif-a', 'århus-sk') FROM seq_0_to_99",
    "INSERT INTO titler (faust, dk5, forfatter, titel1, `245g`, del_af_serie, dbfuge) "
    "SELECT 20000000 + seq, '79.41', CONCAT('Bjørnsen', seq, ', Åse'), "
    "CONCAT('Skyggernes hus og havets sang, bog ', seq), '2. bind', 'Serien om huset', '1917' "
    "FROM seq_0_to_999",
    "INSERT INTO biblioteksordre (ordrenr, kundenr) SELECT CONCAT('BO', seq), CONCAT('B', seq % 100) "
    "FROM seq_0_to_9999",
    "INSERT INTO biblioteksordrelinie (ordrenr, linie, titel, forfatter, faust) "
    "SELECT CONCAT('BO', seq), 1, 'Skyggernes hus', 'Åse Bjørnsen', 20000000 + seq % 1000 FROM seq_0_to_9999",
    "INSERT INTO eksemplar (id, ordrenr, ordrelinie, filial, afdeling, opstilling, delopstilling, k50, dk5) "
    "SELECT seq, CONCAT('BO', (seq - 1) DIV 10), 1, 'Nord', 'Voksen', 'Skøn', 'Lind', 'Lyd', '79.41' "
    "FROM seq_1_to_100000",
    "INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES (1, '', 'aktiv', 100000000, 199999999)",
};

// The bench station with its labels going to the print system, and the same engine with the labels
// kept in memory: what the station spends before the print system.
struct Station : EngineBenchStation {
    Station() : EngineBenchStation(orderDatabase) {}

    labels::SystemLabelPrintTarget printSystem;
    CapturingPrintTarget kept;
    std::unique_ptr<engine::CopyPreparationEngine> engine = engineFor(printSystem);
    std::unique_ptr<engine::CopyPreparationEngine> engineWithoutPrinting = engineFor(kept);
    StatementCount statements;
};

Station& station() {
    static Station prepared;
    return prepared;
}

// Waits until the print system has no job left, as it has between two scans at a station, so that
// the queue's own work on earlier labels does not count against the next one.
void waitForIdlePrintSystem() {
    for (;;) {
        QProcess jobs;
        jobs.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        jobs.waitForFinished();
        if (jobs.readAllStandardOutput().trimmed().isEmpty())
            return;
        QThread::msleep(50);
    }
}

int nextNewCopy = 1;

// Copies not yet numbered, in id order; reprints run over the copies numbered so far.
int newCopy() {
    const int copy = nextNewCopy;
    nextNewCopy = nextNewCopy % copies + 1;
    return copy;
}
int numberedCopy() {
    static int next = 0;
    next = next % (nextNewCopy - 1) + 1;
    return next;
}

template <int (*nextCopy)(), bool toPrintSystem> void Prepare(benchmark::State& state) {
    Station& s = station();
    engine::CopyPreparationEngine& engine = toPrintSystem ? *s.engine : *s.engineWithoutPrinting;
    s.statements.reset();
    s.statements.resume();
    for (auto _ : state) {
        if (toPrintSystem) {
            state.PauseTiming();
            s.statements.pause();
            waitForIdlePrintSystem();
            s.statements.resume();
            state.ResumeTiming();
        }
        engine::Scan scan(engine);
        engine.PrepareCopy(scan, QString::number(nextCopy()), QStringLiteral("I000000001"), false, QString());
        scan.finish();
    }
    s.statements.pause();
    state.counters["statements"] = s.statements.perIteration();
    state.counters["round_trips"] = s.statements.roundTripsPerIteration();
    s.kept.printed.clear();
    if (!s.op.messages.isEmpty())
        state.SkipWithError(qPrintable(s.op.messages.last()));
}

void singleCalls(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)
        ->Repetitions(benchRepetitions(repetitions))
        ->ComputeStatistics("p99", percentile99)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

BENCHMARK(Prepare<newCopy, true>)->Name("NewCopy")->Apply(singleCalls);
BENCHMARK(Prepare<numberedCopy, true>)->Name("Reprint")->Apply(singleCalls);
BENCHMARK(Prepare<newCopy, false>)->Name("NewCopyLabelKept")->Apply(singleCalls);
BENCHMARK(Prepare<numberedCopy, false>)->Name("ReprintLabelKept")->Apply(singleCalls);

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    const BenchPrinterChoices printerChoices;
    try {
        benchSetting("CUPS_SERVER");
        waitForIdlePrintSystem();
        engine::Scan scan(*station().engine); // fonts, statements
        station().engine->PrepareCopy(scan, QStringLiteral("1"), QString(), false, QString());
        scan.finish();
        nextNewCopy = 2;
    } catch (const std::exception& e) {
        return benchmarkStopped(argv[0], e);
    }
    return runBenchmarks(argc, argv);
}
