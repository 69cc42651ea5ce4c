#include "BenchSupport.h"
#include "rfid/ReaderPlugin.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace etiketpost;

// The cost of one round trip to the simulated reader, which answers from its state folder: the engine
// polls gl_tagcount until the field is empty, and the console reads every tag with gl_returnall.

namespace {

QTemporaryDir* stateFolder = nullptr;

void putField(int tags) {
    QFile field(stateFolder->filePath("field"));
    field.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < tags; ++i)
        field.write("E2801160600002" + QByteArray::number(i).rightJustified(10, '0') + "\n");
}

rfid::ReaderPlugin& reader() {
    static rfid::ReaderPlugin plugin("tvplugin");
    if (!plugin.load())
        qFatal("%s", qPrintable(plugin.errorString()));
    return plugin;
}

void TagCount(benchmark::State& state) {
    putField(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(reader().gl_tagcount());
}
BENCHMARK(TagCount)->Arg(0)->Arg(1)->Arg(5000);

void ReturnAll(benchmark::State& state) {
    putField(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(reader().gl_returnall());
}
BENCHMARK(ReturnAll)->Arg(1)->Arg(5000);

void WriteTags(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(reader().gl_writetags(QStringLiteral("1234567890")));
}
BENCHMARK(WriteTags);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the plug-in is found beside the program
    QTemporaryDir folder;
    stateFolder = &folder;
    qputenv("TVPLUGIN_SIM_DIR", QFile::encodeName(folder.path()));
    return runBenchmarks(argc, argv);
}
