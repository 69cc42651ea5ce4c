// The three statistics counts on a production table of 1 000 000 prepared copies spread over three
// years, each beside the same count as defined (year and week functions on every stamp), which must
// read the whole table. Asked: week 1 of 2025, which has days at both ends of the year. The copies
// live in a database of their own, vks_stats_bench, which scripts/bench makes from the schema after
// starting the server and setting ETIKETPOST_BENCH_SOCKET.
#include "BenchSupport.h"
#include "BoundQuery.h"
#include "OrderDatabaseConnection.h"
#include "PlainCounts.h"
#include "ProductionCounts.h"
#include "StationError.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString askedYear = QStringLiteral("2025");
const QString askedWeek = QStringLiteral("1");

struct TypeName {
    StatisticsType type;
    const char* name;
};
constexpr TypeName types[] = {{StatisticsType::TotalPerDay, "TotalPerDay"},
                              {StatisticsType::TotalPerWeek, "TotalPerWeek"},
                              {StatisticsType::PerHour, "PerHour"}};

QSqlDatabase connect(const QString& connectionName, const QString& database) {
    OrderDatabaseSettings settings;
    settings.database = database;
    settings.socket = benchSetting("ETIKETPOST_BENCH_SOCKET");
    // Filling a million copies takes longer than any statement of the station.
    settings.readTimeoutSeconds = 600;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    openOrderDatabase(db, settings);
    return db;
}

// A copy prepared every 94 seconds from 1 January 2024: 1 000 000 copies up to late December 2026,
// the production table as the statistics find it.
QSqlDatabase fillProductionTable() {
    QSqlDatabase db = connect(QStringLiteral("production"), QStringLiteral("vks_stats_bench"));
    runBound(db, QStringLiteral("DELETE FROM eksemplar"));
    runBound(db,
             QStringLiteral("INSERT INTO eksemplar (materialenr, klargjort) "
                            "SELECT LPAD(seq, 10, '0'), TIMESTAMP('2024-01-01') + INTERVAL seq * 94 SECOND "
                            "FROM seq_1_to_1000000"));
    runBound(db, QStringLiteral("ANALYZE TABLE eksemplar"));
    return db;
}

template <typename Count> void runCount(benchmark::State& state, const Count& count) {
    try {
        qsizetype groups = 0;
        for (auto _ : state)
            groups = count().rows.size();
        state.counters["groups"] = static_cast<double>(groups);
    } catch (const StationError& e) {
        state.SkipWithError(e.what());
    }
}

void registerBenchmarks(const QSqlDatabase& db) {
    for (const TypeName& t : types) {
        benchmark::RegisterBenchmark((std::string("Counted/") + t.name).c_str(), [db, t](benchmark::State&
                                                                                             state) {
            runCount(state, [&] { return ProductionCounts(db).count(t.type, askedYear, askedWeek); });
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
        const CountTable counted = ProductionCounts(db).count(t.type, askedYear, askedWeek);
        const CountTable defined = plainCounts(db, t.type, askedYear, askedWeek);
        if (counted.columns != defined.columns || counted.rows != defined.rows)
            throw StationError(QStringLiteral("%1 differs from the definition").arg(QLatin1String(t.name)));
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
    } catch (const StationError& e) {
        std::fprintf(stderr, "stats_counts_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
