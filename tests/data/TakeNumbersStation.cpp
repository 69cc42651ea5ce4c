// A station that only takes material numbers, for the tests and benchmarks that run several stations
// at once: it opens its own data module on the order database's socket, takes up to --count numbers
// from the series --series (empty: the shared one) and prints each on a line of its own as soon as it
// has it. It stops early when the series gives no number. With --wait it first prints "ready" and waits
// for a line on standard input, so that several stations can be started together.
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
    const QCommandLineOption wait(QStringLiteral("wait"),
                                  QStringLiteral("wait for a line on standard input"));
    parser.addOptions({socket, database, count, series, wait});
    parser.process(app);

    data::OrderDatabaseSettings settings;
    settings.socket = parser.value(socket);
    settings.database = parser.value(database);
    settings.host = QStringLiteral("localhost");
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
    for (int i = parser.value(count).toInt(); i > 0; --i) {
        const QString number = dm.TakeMaterialNumber(seriesName).number;
        if (number.isEmpty())
            break;
        std::printf("%s\n", qPrintable(number));
        std::fflush(stdout);
    }
    return 0;
}
