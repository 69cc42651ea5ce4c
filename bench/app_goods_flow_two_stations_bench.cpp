// Two stations, each a process of its own (goods_flow_station), scan the same fifty two-copy goods-flow
// labels at once, the second in the opposite order, so that they meet in the middle: labels out per
// minute of the run, and how long each station waited for the other's turns (the scans that ended on the
// other's work). On the bench server, or with ETIKETPOST_BENCH_HOSTS on the cluster (each station on
// its own node first; ETIKETPOST_BENCH_CLUSTER names its folder, where the database is made on node 1).
#include "BenchSupport.h"
#include "TestOrderDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace etiketpost;

namespace {

QStringList fiftyCodes() {
    QStringList codes;
    for (int label = 1; label <= 50; ++label)
        codes << QStringLiteral("I%1").arg(label, 9, 10, QLatin1Char('0'));
    return codes;
}

// The milliseconds the station's last words say it waited.
qint64 waitedMs(QProcess& station) {
    static const QRegularExpression waited(QStringLiteral("waited (\\d+) ms"));
    return waited.match(QString::fromUtf8(station.readAllStandardError())).captured(1).toLongLong();
}

void TwoStationsInOppositeOrders(benchmark::State& state) {
    try {
        const QString hosts = qEnvironmentVariable("ETIKETPOST_BENCH_HOSTS");
        const QString socket =
            hosts.isEmpty() ? benchSetting("ETIKETPOST_BENCH_SOCKET")
                            : benchSetting("ETIKETPOST_BENCH_CLUSTER") + QStringLiteral("/node1/mysqld.sock");
        double labels = 0;
        double seconds = 0;
        double waited = 0;
        for (auto _ : state) {
            state.PauseTiming();
            const TestOrderDatabase db({QStringLiteral("two-copy-goods-flow-labels.sql")}, socket);
            state.ResumeTiming();
            QElapsedTimer run;
            run.start();
            std::vector<std::unique_ptr<QProcess>> stations;
            for (int station = 0; station < 2; ++station) {
                QStringList codes = fiftyCodes();
                if (station == 1)
                    std::reverse(codes.begin(), codes.end());
                stations.push_back(std::make_unique<QProcess>());
                stations.back()->start(
                    QCoreApplication::applicationDirPath() + QStringLiteral("/goods_flow_station"),
                    QStringList{hosts.isEmpty() ? socket : rotatedHosts(hosts, station), db.name()} + codes);
            }
            for (const auto& station : stations) {
                if (!station->waitForFinished(600000) || station->exitCode() != 0)
                    throw data::StationError(QStringLiteral("a station did not finish"));
                waited += waitedMs(*station) / 1000.0;
            }
            seconds += run.elapsed() / 1000.0;
            labels += db.sql(QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE klargjort IS NOT NULL"))
                          .toDouble();
        }
        state.counters["labels_per_minute"] = labels / seconds * 60;
        state.counters["waited_s_per_station"] = waited / (2.0 * double(state.iterations()));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(TwoStationsInOppositeOrders)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
