#include "spine/PlotterFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

using namespace etiketpost;

// A send of many spine jobs: the file's bytes built in memory, and the same written to disk and renamed
// into place, as the plotter folder receives it. Jobs per second; the file's size as a counter.

namespace {

std::vector<spine::SpineJob> jobs(int count) {
    std::vector<spine::SpineJob> all(count);
    for (int i = 0; i < count; ++i) {
        spine::SpineJob& job = all[i];
        job.antal = 1 + i % 3;
        job.faust = QString::number(20000000 + i);
        job.rygfarve = QStringLiteral("255,0,0");
        job.skriftfarve = QStringLiteral("255,255,255");
        job.hojde = QStringLiteral("240");
        job.tykkelse = QStringLiteral("12");
        job.skriftstorelse = QStringLiteral("14");
        job.signatur = QStringLiteral("99.4 Østergård__");
        job.forfatter = QStringLiteral("Østergård, Åse Marie");
        job.rygtekst = QStringLiteral("Skyggernes hus: en roman om æbler og pærer");
        job.sortering = QStringLiteral("99.4");
    }
    return all;
}

void BM_PlotterFileContent(benchmark::State& state) {
    const std::vector<spine::SpineJob> send = jobs(static_cast<int>(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray content = spine::plotterFileContent(send);
        bytes = content.size();
        benchmark::DoNotOptimize(content.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlotterFileContent)->Arg(100)->Arg(10000);

void BM_PlotterFileWritten(benchmark::State& state) {
    const std::vector<spine::SpineJob> send = jobs(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("14-12-2026 15-07-21.TXT"));
    for (auto _ : state) {
        const QString written = spine::writePlotterFile(path, spine::plotterFileContent(send));
        // The plotter takes each file away; left, they would make every later send look for a free name.
        state.PauseTiming();
        QFile::remove(written);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlotterFileWritten)->Arg(100)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
