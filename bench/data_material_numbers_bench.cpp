// Material numbers taken per second by 1, 4 and 8 stations at once, each a process of its own with its
// own connections, over the order database's local socket, or spread over a cluster's nodes when
// ETIKETPOST_BENCH_HOSTS lists them. Every run checks that the numbers handed out are exactly the next
// ones of the series, each once. scripts/bench starts the servers and sets ETIKETPOST_BENCH_SOCKET,
// ETIKETPOST_BENCH_DATABASE and, for the cluster's run, ETIKETPOST_BENCH_HOSTS.
#include "BenchSupport.h"
#include "data/BoundQuery.h"
#include "data/MaterialNumber.h"
#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseServers.h"
#include "data/StationError.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

using namespace etiketpost;

namespace {

constexpr int numbersPerRun = 4000;

QSqlDatabase orderDatabase() {
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("bench"), false);
    if (db.isOpen())
        return db;
    db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("bench"));
    data::openOrderDatabase(db, benchOrderDatabase());
    return db;
}

// Where station i connects: the socket, or the cluster's nodes from its own first one.
QStringList stationServer(int i) {
    const etiketpost::data::OrderDatabaseSettings settings = benchOrderDatabase();
    if (!settings.socket.isEmpty())
        return {"--socket", settings.socket};
    QStringList servers;
    for (const etiketpost::data::OrderDatabaseServer& server :
         etiketpost::data::orderDatabaseServers(settings))
        servers << QStringLiteral("%1:%2").arg(server.host).arg(server.port);
    return {"--hosts", rotatedHosts(servers.join(u','), i)};
}

// A station process that has connected and waits for the word to start.
std::unique_ptr<QProcess> startStation(int i, int count) {
    auto station = std::make_unique<QProcess>();
    station->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    station->start(QCoreApplication::applicationDirPath() + QStringLiteral("/take_numbers_station"),
                   stationServer(i) + QStringList{"--database", benchSetting("ETIKETPOST_BENCH_DATABASE"),
                                                  "--count", QString::number(count), "--wait"});
    while (!station->canReadLine())
        if (!station->waitForReadyRead(30000))
            throw data::StationError(QStringLiteral("a station did not come up"));
    if (station->readLine() != "ready\n")
        throw data::StationError(QStringLiteral("a station did not say ready"));
    return station;
}

void TakeNumbers(benchmark::State& state) {
    const int stations = static_cast<int>(state.range(0));
    try {
        data::runBound(orderDatabase(), QStringLiteral("DELETE FROM sekvensnr"));
        data::runBound(orderDatabase(),
                       QStringLiteral("INSERT INTO sekvensnr (id, name, status, naeste, slut) "
                                      "VALUES (1, '', 'aktiv', 100000000, 999999999)"));
        for (auto _ : state) {
            const qint64 first =
                data::firstValue(orderDatabase(), QStringLiteral("SELECT naeste FROM sekvensnr"))
                    .toLongLong();
            std::vector<std::unique_ptr<QProcess>> running;
            for (int i = 0; i < stations; ++i)
                running.push_back(startStation(i, numbersPerRun / stations));

            const auto start = std::chrono::steady_clock::now();
            for (auto& station : running)
                station->write("go\n");
            // Each station prints at most 44 kB, well inside a pipe, so waiting on them in turn is safe.
            QStringList taken;
            for (auto& station : running) {
                if (!station->waitForFinished(600000) || station->exitCode() != 0)
                    throw data::StationError(QStringLiteral("a station failed"));
                taken +=
                    QString::fromLatin1(station->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            }
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

            taken.sort();
            QStringList expected;
            for (qint64 n = first; n < first + numbersPerRun; ++n)
                expected << QString::number(n) + data::MaterialCheckDigit(QString::number(n));
            if (taken != expected)
                throw data::StationError(QStringLiteral("numbers were given twice or skipped"));
        }
        state.SetItemsProcessed(state.iterations() * numbersPerRun);
    } catch (const data::StationError& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(TakeNumbers)->Arg(1)->Arg(4)->Arg(8)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
