#include "BenchSupport.h"
#include "MainWindowParts.h"
#include "StationFakes.h"
#include "app/DialogOperator.h"
#include "data/BoundQuery.h"
#include "data/SystemClock.h"
#include "data/TDM.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/SystemLabelPrintTarget.h"
#include "rfid/ReaderPlugin.h"
#include "ui/TfAlarm.h"
#include "ui/TfSelectKunde.h"
#include "ui/TfTest.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace etiketpost;

// From the program's start to the first scan: making the windows, and the start-up when the main
// window is first shown (connection, spine job table, colours, reader). The spine job table is shared
// by every station and can grow, so start-up is measured with several sizes of it, and so is opening
// the spine window ("Vis rygplotter") after start-up, until the window has painted its first rows.

namespace {

void CreateWindows(benchmark::State& state) {
    // The label reports and the print system are made once by main(), before the windows.
    labels::LabelReports reports;
    labels::SystemLabelPrintTarget printTarget;
    data::SystemClock clock;
    for (auto _ : state) {
        data::TDM dm(data::OrderDatabaseSettings{});
        rfid::ReaderPlugin reader(QStringLiteral("tvplugin"));
        ui::TfAlarm alarm;
        ui::TfTest test;
        ui::TfSelectKunde prompt;
        app::DialogOperator op(alarm, prompt);
        MainWindowParts parts(dm, op, reports, printTarget, clock, reader, app::CommandLineSwitches{});
        benchmark::DoNotOptimize(&parts.window);
    }
}
BENCHMARK(CreateWindows)->Unit(benchmark::kMillisecond);

void fillSpineTables(data::TDM& dm, int jobs) {
    const QSqlDatabase db = dm.connection();
    data::runBound(db, QStringLiteral("DELETE FROM plotryg"));
    data::runBound(db, QStringLiteral("DELETE FROM plotfarver"));
    for (int id = 1; id <= 12; ++id)
        data::runBound(
            db,
            QStringLiteral("INSERT INTO plotfarver (id, navn, grundfarve, skriftfarve) VALUES (?, ?, ?, ?)"),
            {id, QStringLiteral("Farve %1").arg(id), QStringLiteral("%1,0,0").arg(id),
             QStringLiteral("0,0,0")});
    // One statement per thousand jobs keeps filling quick.
    for (int done = 0; done < jobs; done += 1000) {
        data::runBound(db,
                       QStringLiteral("INSERT INTO plotryg (faust, antal, farvenavn, rygtekst) "
                                      "SELECT LPAD(seq, 8, '0'), 1, 'Farve 2', CONCAT('Rygtekst ', seq) "
                                      "FROM seq_1_to_1000 WHERE seq <= ?"),
                       {jobs - done});
    }
}

// The spine tables on the bench database with that many jobs, filled on a connection of their own.
void fillSpineTables(int jobs) {
    data::TDM filler(benchOrderDatabase());
    filler.ConnectOrderDatabase(filler.settings().host);
    fillSpineTables(filler, jobs);
}

// What main() makes once, before the windows.
struct ProgramParts {
    labels::LabelReports reports;
    labels::SystemLabelPrintTarget printTarget;
    data::SystemClock clock;
};

// The windows as main() makes them, started as when the main window is first shown.
struct StartedStation {
    explicit StartedStation(ProgramParts& program)
        : parts(dm, op, program.reports, program.printTarget, program.clock, reader,
                app::CommandLineSwitches{}) {
        parts.window.FormShow();
    }

    data::TDM dm{benchOrderDatabase()};
    rfid::ReaderPlugin reader{QStringLiteral("tvplugin")};
    FakeOperator op;
    MainWindowParts parts;
};

void StartUp(benchmark::State& state) {
    fillSpineTables(static_cast<int>(state.range(0)));
    ProgramParts program;
    for (auto _ : state) {
        const StartedStation started(program);
        benchmark::DoNotOptimize(started.parts.spineJobs.currentColour());
    }
}
BENCHMARK(StartUp)->Arg(0)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void OpenSpineWindow(benchmark::State& state) {
    fillSpineTables(static_cast<int>(state.range(0)));
    ProgramParts program;
    for (auto _ : state) {
        state.PauseTiming();
        StartedStation started(program);
        state.ResumeTiming();
        started.parts.spineWindow.showReadyForScan();
        QCoreApplication::processEvents(); // the grid paints its first rows
        state.PauseTiming();
        started.parts.spineWindow.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenSpineWindow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv); // the reader plug-in is found beside the program
    QTemporaryDir readerFolder;
    qputenv("TVPLUGIN_SIM_DIR", QFile::encodeName(readerFolder.path()));
    return runBenchmarks(argc, argv);
}
