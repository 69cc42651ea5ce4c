// A station that only takes material numbers, for the tests and benchmarks that run several stations
// at once: it opens its own data module on the order database's socket (or on the servers --hosts lists),
// takes up to --count numbers from the series --series (empty: the shared one) and prints each on a line
// of its own as soon as it has it. It stops early when the series is used up; any other failure it
// reports on standard error and asks again, as an operator scans again. With --wait it first prints "ready" and waits for a line on
// standard input, so that several stations can be started together.
#include "data/StationError.h"
#include "data/TDM.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

using namespace etiketpost;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption socket(QStringLiteral("socket"), QStringLiteral("order-database socket"),
                                    QStringLiteral("path"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("database name"),
                                      QStringLiteral("name"));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("numbers to take"),
                                   QStringLiteral("n"));
    const QCommandLineOption series(QStringLiteral("series"), QStringLiteral("series name"),
                                    QStringLiteral("name"));
    const QCommandLineOption hosts(QStringLiteral("hosts"), QStringLiteral("order-database servers"),
                                   QStringLiteral("list"));
    const QCommandLineOption wait(QStringLiteral("wait"),
                                  QStringLiteral("wait for a line on standard input"));
    parser.addOptions({socket, hosts, database, count, series, wait});
    parser.process(app);

    data::OrderDatabaseSettings settings;
    settings.socket = parser.value(socket);
    settings.database = parser.value(database);
    settings.host = parser.isSet(hosts) ? parser.value(hosts) : QStringLiteral("localhost");
    data::TDM dm(settings);
    try {
        dm.ConnectOrderDatabase(settings.host);
    } catch (const data::StationError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (parser.isSet(wait)) {
        std::printf("ready\n");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return 3;
    }
    const QString seriesName = parser.value(series);
    for (int i = parser.value(count).toInt(); i > 0;) {
        const data::TakenNumber taken = dm.TakeMaterialNumber(seriesName);
        if (taken.failure == data::TakenNumber::Failure::UsedUp)
            break;
        if (!taken.taken()) {
            std::fprintf(stderr, "%s\n", qPrintable(taken.message()));
            continue;
        }
        std::printf("%s\n", qPrintable(taken.number));
        --i;
        std::fflush(stdout);
    }
    return 0;
}
