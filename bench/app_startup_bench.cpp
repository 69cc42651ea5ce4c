#include "BenchSupport.h"
#include "BoundQuery.h"
#include "LabelReports.h"
#include "ReaderPlugin.h"
#include "SystemClock.h"
#include "SystemLabelPrintTarget.h"
#include "TDM.h"
#include "TfAlarm.h"
#include "TfAutoModt.h"
#include "TfAutoRyg.h"
#include "TfSelectKunde.h"
#include "TfTest.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// From the program's start to the first scan: making the windows, and the start-up when the main
// window is first shown (connection, spine job table, colours, reader). The spine job table is shared
// by every station and can grow, so start-up is measured with several sizes of it.

namespace {

void CreateWindows(benchmark::State& state) {
    // The label reports and the print system are made once by main(), before the windows.
    LabelReports reports;
    SystemLabelPrintTarget printTarget;
    SystemClock clock;
    for (auto _ : state) {
        TDM dm(OrderDatabaseSettings{});
        ReaderPlugin reader(QStringLiteral("tvplugin"));
        TfAutoModt main(dm, reader, CommandLineSwitches{});
        TfAlarm alarm;
        TfTest test;
        TfSelectKunde prompt;
        TfAutoRyg spine(dm, ErpSettings{}, reports, printTarget, clock);
        benchmark::DoNotOptimize(&spine);
    }
}
BENCHMARK(CreateWindows)->Unit(benchmark::kMillisecond);

void fillSpineTables(TDM& dm, int jobs) {
    const QSqlDatabase db = dm.connection();
    runBound(db, QStringLiteral("DELETE FROM plotryg"));
    runBound(db, QStringLiteral("DELETE FROM plotfarver"));
    for (int id = 1; id <= 12; ++id)
        runBound(
            db,
            QStringLiteral("INSERT INTO plotfarver (id, navn, grundfarve, skriftfarve) VALUES (?, ?, ?, ?)"),
            {id, QStringLiteral("Farve %1").arg(id), QStringLiteral("%1,0,0").arg(id),
             QStringLiteral("0,0,0")});
    // One statement per thousand jobs keeps filling quick.
    for (int done = 0; done < jobs; done += 1000) {
        runBound(db,
                 QStringLiteral("INSERT INTO plotryg (faust, antal, farvenavn, rygtekst) "
                                "SELECT LPAD(seq, 8, '0'), 1, 'Farve 2', CONCAT('Rygtekst ', seq) "
                                "FROM seq_1_to_1000 WHERE seq <= ?"),
                 {jobs - done});
    }
}

void StartUp(benchmark::State& state) {
    {
        TDM filler(benchOrderDatabase());
        filler.ConnectOrderDatabase(QString());
        fillSpineTables(filler, static_cast<int>(state.range(0)));
    }
    LabelReports reports;
    SystemLabelPrintTarget printTarget;
    SystemClock clock;
    for (auto _ : state) {
        TDM dm(benchOrderDatabase());
        ReaderPlugin reader(QStringLiteral("tvplugin"));
        TfAutoModt main(dm, reader, CommandLineSwitches{});
        TfAutoRyg spine(dm, ErpSettings{}, reports, printTarget, clock);
        main.setSpineWindow(&spine);
        main.FormShow();
        benchmark::DoNotOptimize(spine.CurrentColour());
    }
}
BENCHMARK(StartUp)->Arg(0)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv); // the reader plug-in is found beside the program
    QTemporaryDir readerFolder;
    qputenv("TVPLUGIN_SIM_DIR", QFile::encodeName(readerFolder.path()));
    return runBenchmarks(argc, argv);
}
