#include "BenchSupport.h"
#include "data/BoundQuery.h"
#include "data/SystemClock.h"
#include "data/TDM.h"
#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"
#include "spine/SpineJobEnrichment.h"
#include "spine/SpineJobTable.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace etiketpost;

// "Tilføj" without its window: one spine job filled from the title table and saved through the job
// table (save rule included), then the table read again as "Opdater" does. The job table is shared by
// every station and can grow, so it is measured with several sizes of it. The ERP is not asked ("Skip
// søgning i NAV"); its reads are measured by erp_queries_bench. The statements sent to the order
// database are counted per job added and refreshed.

namespace {

void fillTables(data::TDM& dm, int jobs) {
    const QSqlDatabase db = dm.connection();
    for (const char* table : {"plotryg", "plotfarver", "plotskrift", "titler"})
        data::runBound(db, QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    data::runBound(
        db, QStringLiteral("INSERT INTO plotfarver (id, navn, navkode, grundfarve, skriftfarve) VALUES "
                           "(1, 'Blå', 'BLÅ', '03', '01')"));
    data::runBound(db, QStringLiteral("INSERT INTO plotskrift (tykkelse, skrift) VALUES ('20', '18')"));
    data::runBound(db,
                   QStringLiteral("INSERT INTO titler (faust, isbn, dk5, forfatter, titel1) VALUES "
                                  "('29045678', '9788763845678', '99.4', 'Nørgaard, Lise', 'Kun en pige')"));
    for (int done = 0; done < jobs; done += 1000)
        data::runBound(db,
                       QStringLiteral("INSERT INTO plotryg (faust, antal, farvenavn, tykkelse, rygtekst) "
                                      "SELECT LPAD(seq, 8, '0'), 1, 'Blå', '20', CONCAT('Rygtekst ', seq) "
                                      "FROM seq_1_to_1000 WHERE seq <= ?"),
                       {jobs - done});
}

void AddJobAndRefresh(benchmark::State& state) {
    data::TDM dm(benchOrderDatabase());
    dm.ConnectOrderDatabase(dm.settings().host); // the local socket, or the bench network
    fillTables(dm, static_cast<int>(state.range(0)));
    erp::ErpConnection erp(erp::ErpSettings{}); // never opened: the ERP is skipped
    erp::ErpQueries erpQueries(erp);
    spine::SpineJobTable jobs(dm.connection());
    jobs.open();
    data::SystemClock clock;
    spine::SpineJobEnrichment enrichment(dm, erpQueries, jobs, clock);
    const spine::SpineJobChoices skipErp{true, false, false, {}};
    StatementCount statements;
    statements.resume();
    for (auto _ : state) {
        enrichment.AddSpineJob(QStringLiteral("SO-1"), QStringLiteral("29045678"), 1, skipErp);
        jobs.refresh();
        state.PauseTiming();
        statements.pause();
        data::runBound(dm.connection(), QStringLiteral("DELETE FROM plotryg WHERE serie = 'SO-1'"));
        jobs.refresh();
        statements.resume();
        state.ResumeTiming();
    }
    statements.pause();
    state.counters["statements"] = statements.perIteration();
    state.counters["round_trips"] = statements.roundTripsPerIteration();
}
BENCHMARK(AddJobAndRefresh)->Arg(0)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
