// The three statistics counts on a production table of 1 000 000 prepared copies spread over three
// years, each beside the same count as defined (year and week functions on every stamp), which must
// read the whole table. Asked: week 1 of 2025, which has days at both ends of the year. The copies
// live in a database of their own, vks_stats_bench, which scripts/bench makes from the schema after
// starting the server and setting ETIKETPOST_BENCH_SOCKET.
#include "BenchSupport.h"
#include "PlainCounts.h"
#include "data/BoundQuery.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StationError.h"
#include "stats/ProductionCounts.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace etiketpost;

namespace {

const QString askedYear = QStringLiteral("2025");
const QString askedWeek = QStringLiteral("1");

struct TypeName {
    stats::StatisticsType type;
    const char* name;
};
constexpr TypeName types[] = {{stats::StatisticsType::TotalPerDay, "TotalPerDay"},
                              {stats::StatisticsType::TotalPerWeek, "TotalPerWeek"},
                              {stats::StatisticsType::PerHour, "PerHour"}};

QSqlDatabase connect(const QString& connectionName, const QString& database) {
    data::OrderDatabaseSettings settings = benchOrderDatabase(database);
    // Filling a million copies takes longer than any statement of the station.
    settings.readTimeoutSeconds = 600;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    data::openOrderDatabase(db, settings);
    return db;
}

// A copy prepared every 94 seconds from 1 January 2024: 1 000 000 copies up to late December 2026,
// the production table as the statistics find it.
QSqlDatabase fillProductionTable() {
    QSqlDatabase db = connect(QStringLiteral("production"), QStringLiteral("vks_stats_bench"));
    data::runBound(db, QStringLiteral("DELETE FROM eksemplar"));
    data::runBound(
        db, QStringLiteral("INSERT INTO eksemplar (materialenr, klargjort) "
                           "SELECT LPAD(seq, 10, '0'), TIMESTAMP('2024-01-01') + INTERVAL seq * 94 SECOND "
                           "FROM seq_1_to_1000000"));
    data::runBound(db, QStringLiteral("ANALYZE TABLE eksemplar"));
    return db;
}

template <typename Count> void runCount(benchmark::State& state, const Count& count) {
    try {
        qsizetype groups = 0;
        for (auto _ : state)
            groups = count().rows.size();
        state.counters["groups"] = static_cast<double>(groups);
    } catch (const data::StationError& e) {
        state.SkipWithError(e.what());
    }
}

void registerBenchmarks(const QSqlDatabase& db) {
    for (const TypeName& t : types) {
        benchmark::RegisterBenchmark((std::string("Counted/") + t.name).c_str(), [db, t](benchmark::State&
                                                                                             state) {
            runCount(state, [&] { return stats::ProductionCounts(db).count(t.type, askedYear, askedWeek); });
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("AsDefined/") + t.name).c_str(), [db, t](benchmark::State&
                                                                                               state) {
            runCount(state, [&] { return plainCounts(db, t.type, askedYear, askedWeek); });
        })->Unit(benchmark::kMillisecond);
    }
}

// Both ways must give the same rows, or their times say nothing.
void checkSameRows(const QSqlDatabase& db) {
    for (const TypeName& t : types) {
        const stats::CountTable counted = stats::ProductionCounts(db).count(t.type, askedYear, askedWeek);
        const stats::CountTable defined = plainCounts(db, t.type, askedYear, askedWeek);
        if (counted.columns != defined.columns || counted.rows != defined.rows)
            throw data::StationError(
                QStringLiteral("%1 differs from the definition").arg(QLatin1String(t.name)));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        QSqlDatabase db = fillProductionTable();
        checkSameRows(db);
        registerBenchmarks(db);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        return benchmarkStopped(argv[0], e);
    }
    benchmark::Shutdown();
    return 0;
}
