// The pause a station sees when the cluster node it works on is killed: one station process takes
// numbers without a break, its own node (node 2) listed first; a second in, that node is killed
// (SIGKILL), and the pause is the longest time without a number in the ten seconds from the kill on. The node
// is started again, and has caught up, before the next run. scripts/bench starts the cluster and sets
// ETIKETPOST_BENCH_HOSTS, ETIKETPOST_BENCH_CLUSTER (its folder) and ETIKETPOST_BENCH_DATABASE.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace etiketpost;

namespace {

constexpr int killedNode = 2;
// How long the station is watched after the kill: a pause this long is reported as this long.
constexpr qint64 observedMs = 10000;

void runScript(const QStringList& arguments) {
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(
        QStringLiteral("bash"),
        QStringList{QStringLiteral(ETIKETPOST_SOURCE_DIR "/scripts/order-db"), QStringLiteral("cluster")} +
            arguments);
    if (!script.waitForFinished(300000) || script.exitCode() != 0)
        throw data::StationError(QStringLiteral("order-db cluster %1 failed").arg(arguments.join(u' ')));
}

// Reads the station's numbers as they come for that many milliseconds of the clock; the longest time
// without a number, from the clock's start to its end.
qint64 longestGap(QProcess& station, const QElapsedTimer& clock, qint64 until) {
    qint64 last = 0;
    qint64 longest = 0;
    while (clock.elapsed() < until) {
        station.waitForReadyRead(10);
        while (station.canReadLine()) {
            station.readLine();
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        }
        if (station.state() == QProcess::NotRunning)
            throw data::StationError(QStringLiteral("the station stopped"));
    }
    return std::max(longest, clock.elapsed() - last);
}

void PauseWhenItsNodeIsKilled(benchmark::State& state) {
    try {
        const QString cluster = benchSetting("ETIKETPOST_BENCH_CLUSTER");
        const QString hosts = rotatedHosts(benchSetting("ETIKETPOST_BENCH_HOSTS"), killedNode - 1);
        for (auto _ : state) {
            QProcess station;
            station.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            station.start(QCoreApplication::applicationDirPath() + QStringLiteral("/take_numbers_station"),
                          {"--hosts", hosts, "--database", benchSetting("ETIKETPOST_BENCH_DATABASE"),
                           "--count", "100000000"});
            QElapsedTimer clock;
            clock.start();
            longestGap(station, clock, 1000);
            runScript({QStringLiteral("kill-node"), cluster, QString::number(killedNode)});
            QElapsedTimer sinceKill;
            sinceKill.start();
            const qint64 pause = longestGap(station, sinceKill, observedMs);
            station.kill();
            station.waitForFinished();
            state.SetIterationTime(double(pause) / 1000.0);
            runScript({QStringLiteral("start"), cluster});
        }
    } catch (const data::StationError& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(PauseWhenItsNodeIsKilled)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
