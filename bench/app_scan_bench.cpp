// One scan of a goods-flow label for two copies, as the operator makes it: from Enter in the main
// window's scan field until the second label has been handed to the print system, with "RFID labels"
// off, on an order database of 100 000 copies. Each repetition is one scan, so the aggregates are over
// single scans: median and 99th percentile, of the time and of the statements sent to the order
// database. After the scans the station's resident memory is reported.
// scripts/bench starts the order-database server and the print system and sets
// ETIKETPOST_BENCH_SOCKET, ETIKETPOST_BENCH_DATABASE and CUPS_SERVER; the labels go to the default
// cups-pdf queue.
#include "BenchSupport.h"
#include "MainWindowBenchStation.h"
#include "data/BoundQuery.h"
#include "data/StationError.h"
#include "engine/Operator.h"
#include "labels/print/LabelPrintTarget.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace etiketpost;

namespace {

constexpr int scans = 200;
constexpr int scansAtTheFloorsPace = 50;
constexpr int warmUpScans = 5;

// One library with the standard label, a thousand titles, a thousand orders of fifty lines with two
// copies each (100 000 copies), and a goods-flow label for every line. The second half of the lines was
// labelled before, so the goods-flow codes already stored are as many as those still to come.
const char* const orderDatabase[] = {
    "INSERT INTO kunder (kundenummer, bibnavn, labeltype) VALUES ('K1', 'Nordby Bibliotek', '1')",
    "INSERT INTO titler (faust, dk5, forfatter, titel1, `245g`, del_af_serie, lixlet, dbfuge, alt) "
    "SELECT 20000000 + seq, '79.41', CONCAT('Bjørnsen', seq, ', Åse'), "
    "CONCAT('Skyggernes hus og havets sang, bog ', seq), '2. bind', 'Serien om huset', 'Lix 14', '1917', "
    "CONCAT('Bjørnsen', seq, ', Åse: Skyggernes hus. Gyldendal, 2019') FROM seq_0_to_999",
    "INSERT INTO biblioteksordre (ordrenr, kundenr) SELECT 800000 + seq, 'K1' FROM seq_0_to_999",
    "INSERT INTO biblioteksordrelinie (ordrenr, linie, titel, isbn, faust) "
    "SELECT 800000 + seq DIV 50, 1 + seq MOD 50, 'Skyggernes hus', CONCAT('97887', LPAD(seq, 8, '0')), "
    "20000000 + seq MOD 1000 FROM seq_0_to_49999",
    "INSERT INTO eksemplar (id, ordrenr, ordrelinie, filial, afdeling, opstilling, delopstilling, k50, "
    "faust) "
    "SELECT 1 + seq, 800000 + (seq DIV 2) DIV 50, 1 + (seq DIV 2) MOD 50, 'Nord', 'Voksen', 'Skøn', 'Lind', "
    "'Lyd', 20000000 + (seq DIV 2) MOD 1000 FROM seq_0_to_99999",
    "INSERT INTO bibilinier (id, isbn, biblioteksordrenr, biblioteksordrelinie) "
    "SELECT 1 + seq, CONCAT('97887', LPAD(seq, 8, '0')), 800000 + seq DIV 50, 1 + seq MOD 50 "
    "FROM seq_0_to_49999",
    "INSERT INTO vareflow (barcode, bibilinieid, antal) SELECT CONCAT('I', LPAD(1 + seq, 9, '0')), 1 + seq, "
    "2 "
    "FROM seq_0_to_49999",
    "UPDATE eksemplar SET materialenr = CONCAT('5', LPAD(id, 9, '0')), klargjort = '2019-05-21 10:00:00', "
    "vksbarcode = CONCAT('I', LPAD(1 + (id - 1) DIV 2, 9, '0')) WHERE id > 50000",
    "INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES (1, '', 'aktiv', 100000000, 199999999)",
};

// Every question would stop the scan: the bench data is made so that none comes.
class SilentOperator : public engine::Operator {
public:
    void showMessage(const QString& text) override {
        throw data::StationError(QStringLiteral("asked: ") + text);
    }
    void showMessage(const QString& text, const QString&) override { showMessage(text); }
    bool askRetry(const QString&, const QString& text) override { throw data::StationError(text); }
    bool askYesNo(const QString& text) override { throw data::StationError(text); }
    void showAlarm(const QString& text, bool) override { throw data::StationError(text); }
    void pauseBetweenLabels() override {}
    QString askCustomerNumber() override { throw data::StationError(QStringLiteral("asked for a customer")); }
    bool keepWaitingForEmptyField(qint64) override {
        throw data::StationError(QStringLiteral("a tag in the field"));
    }
    void emptyFieldWaitOver() override {}
};

// The print system, or for comparison nowhere: what the station spends on a scan besides printing.
class BenchPrintTarget : public labels::LabelPrintTarget {
public:
    labels::LabelPrintJob print(labels::LabelLayout& layout, const labels::BeforeDocumentSent& beforeSent,
                                labels::QueueStateOncePerScan* queues) override {
        if (toPrintSystem)
            return printSystem_.print(layout, beforeSent, queues);
        const labels::LabelPrintJob kept;
        if (beforeSent)
            beforeSent(kept);
        return kept;
    }
    bool toPrintSystem = true;

private:
    labels::SystemLabelPrintTarget printSystem_;
};

// The main window as the operator scans into it.
struct Station {
    // The scanner types the code over the selected old one and ends with Enter; the time and the
    // statements are Enter's.
    double scan(int label) {
        scanField->setText(QStringLiteral("I%1").arg(label, 9, 10, QLatin1Char('0')));
        scanField->selectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        statements.resume();
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(scanField, &press);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        statements.pause();
        QApplication::sendEvent(scanField, &release);
        // Between scans the window's event loop hears how the labels' jobs ended, as at the station.
        QCoreApplication::processEvents();
        if (atTheFloorsPace)
            waitForLabelsOut();
        return seconds;
    }

    // An operator takes the next book seconds after the last, when its labels are out: the copies are
    // stamped, and the print queue and the station's journal are as short as on the floor, not a
    // backlog of every scan before. The print server then starts each job's filters as it takes it.
    void waitForLabelsOut() {
        for (const QDeadlineTimer deadline(labelsOutWithin);
             wired.engine->labelsInFlight().anyWaiting() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    static constexpr int labelsOutWithin = 10000; // ms

    bool atTheFloorsPace = false;
    SilentOperator op;
    BenchPrintTarget labels;
    MainWindowBenchStation wired{orderDatabase, op, labels};
    QLineEdit* scanField = wired.window->findChild<QLineEdit*>(QStringLiteral("eStregkode"));
    StatementCount statements;
};

// Made at the first scan and ended by main(), while the application still lives: its windows cannot
// outlive it.
std::unique_ptr<Station>& madeStation() {
    static std::unique_ptr<Station> made;
    return made;
}

Station& benchStation() {
    if (!madeStation())
        madeStation() = std::make_unique<Station>();
    return *madeStation();
}

// Each repetition is one scan, so that the aggregates are over single scans.
void singleScans(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)
        ->Repetitions(benchRepetitions(scans))
        ->ComputeStatistics("p99", percentile99)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

int nextLabel = 1;

void ScanTwoCopyGoodsFlowLabel(benchmark::State& state) {
    Station& s = benchStation();
    s.statements.reset();
    for (auto _ : state)
        state.SetIterationTime(s.scan(nextLabel++));
    state.counters["statements"] = s.statements.perIteration();
    state.counters["round_trips"] = s.statements.roundTripsPerIteration();
    if (!s.wired.errors.isEmpty())
        state.SkipWithError(qPrintable(s.wired.errors.last()));
}

void ScanTwoCopyGoodsFlowLabelWithoutPrinting(benchmark::State& state) {
    benchStation().labels.toPrintSystem = false;
    ScanTwoCopyGoodsFlowLabel(state);
    benchStation().labels.toPrintSystem = true;
}
BENCHMARK(ScanTwoCopyGoodsFlowLabelWithoutPrinting)->Apply(singleScans);

void ScanTwoCopyGoodsFlowLabelAtTheFloorsPace(benchmark::State& state) {
    benchStation().atTheFloorsPace = true;
    ScanTwoCopyGoodsFlowLabel(state);
    benchStation().atTheFloorsPace = false;
}
BENCHMARK(ScanTwoCopyGoodsFlowLabelAtTheFloorsPace)->Apply([](benchmark::internal::Benchmark* benchmark) {
    singleScans(benchmark);
    // Each scan waits the better part of a second for its labels.
    benchmark->Repetitions(benchRepetitions(scansAtTheFloorsPace));
});

// Last: its scans come faster than the print server takes their labels, and leave a queue behind.
BENCHMARK(ScanTwoCopyGoodsFlowLabel)->Apply(singleScans);

// The copies that the scans have labelled: two for each label.
int labelledCopies() {
    return data::firstValue(
               benchStation().wired.dm->connection(),
               QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE id <= 50000 AND vksbarcode <> ''"))
        .toInt();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        qFatal("CUPS_SERVER is not set: run through scripts/bench");
    try {
        for (int i = 0; i < warmUpScans; ++i) // fonts, statements, the print system's first jobs
            benchStation().scan(nextLabel++);
        if (!benchStation().wired.errors.isEmpty()) {
            qCritical("%s", qPrintable(benchStation().wired.errors.join(u'\n')));
            return 1;
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        return benchmarkStopped(argv[0], e);
    }
    benchmark::Shutdown();
    std::printf("Resident memory after %d scans: %.1f MB; copies labelled: %d\n", nextLabel - 1,
                residentMegabytes(), labelledCopies());
    for (const QString& error : benchStation().wired.errors)
        std::printf("error: %s\n", qPrintable(error));
    const int exitCode = benchStation().wired.errors.isEmpty() ? 0 : 1;
    madeStation().reset();
    return exitCode;
}
