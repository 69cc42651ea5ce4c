#include "board/BoardCheck.h"
#include "board/BoardConfig.h"
#include "board/BoardHttpServer.h"
#include "board/BoardReadings.h"
#include "board/BoardState.h"
#include "board/OrderDatabaseReader.h"
#include "data/StationError.h"
#include "data/SystemClock.h"
#include "labels/print/DirectPrinterSettings.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

using namespace etiketpost;

namespace {

QString helpText() {
    return QStringLiteral(
               "Brug: etiketpost-board            tavlen: en webserver over ordredatabasen og "
               "printerne\n"
               "      etiketpost-board --check    kontrollerer konfigurationen, ordredatabasen (kun "
               "læseret)\n"
               "                                  og printsystemerne; afslutter med 0, kun når alt er "
               "OK\n"
               "      etiketpost-board --version | --help\n"
               "\n"
               "Konfiguration: %1\n"
               "  (filen i ETIKETPOST_BOARD_CONFIG, ellers etiketpost-board.ini ved siden af programmet, "
               "ellers\n"
               "   /etc/etiketpost/etiketpost-board.ini)\n")
        .arg(board::BoardConfig::path());
}

int runCheck(QTextStream& out) {
    bool allOk = true;
    for (const board::BoardCheckLine& line : board::checkBoard(board::BoardConfig::path())) {
        out << board::formatBoardCheckLine(line) << '\n';
        out.flush();
        allOk = allOk && line.ok;
    }
    return allOk ? 0 : 1;
}

// Before serving: a user that may write is refused at once; a server that does not answer yet is read
// again and again once the board runs.
bool refusesDatabaseUser(const board::BoardConfig& config, QTextStream& err) {
    board::OrderDatabaseReader reader(config.orderDatabase);
    try {
        reader.connect();
    } catch (const board::WritingUserError& error) {
        err << "etiketpost-board: " << error.text() << '\n';
        return true;
    } catch (const data::StationError& error) {
        err << "etiketpost-board: ordredatabasen svarer ikke endnu (" << error.text()
            << "); tavlen prøver igen hvert " << config.refreshSeconds << ". sekund.\n";
    }
    return false;
}

int serve(QTextStream& out, QTextStream& err) {
    board::BoardConfig config;
    try {
        config = board::BoardConfig::load(board::BoardConfig::path());
    } catch (const data::StationError& error) {
        err << "etiketpost-board: " << error.text() << '\n';
        return 1;
    }
    if (refusesDatabaseUser(config, err))
        return 1;

    data::SystemClock clock;
    // A reading that takes twice its time-out is a server that does not answer; a source read no more
    // in three pauses and the time its readings may take is shown as old.
    const int servers = std::max<int>(1, static_cast<int>(config.printServers.size())) +
                        static_cast<int>(labels::readDirectPrinterSettings(config.file).size());
    board::BoardState state(2 * config.orderDatabase.readTimeoutSeconds,
                            (3 + servers) * config.refreshSeconds +
                                2 * config.orderDatabase.readTimeoutSeconds +
                                static_cast<int>(board::plotterFolderBudget.count()));
    board::BoardHttpServer server(config, state, clock);
    const quint16 port = server.listen();
    if (port == 0) {
        err << "etiketpost-board: kan ikke lytte på " << config.address.toString() << ':' << config.port
            << ". Er porten optaget? Ret Address og Port under [Board] i konfigurationen.\n";
        return 1;
    }
    const QString host = config.address.protocol() == QAbstractSocket::IPv6Protocol
                             ? u'[' + config.address.toString() + u']'
                             : config.address.toString();
    out << "etiketpost-board: tavlen er på http://" << host << ':' << port << "/\n";
    out.flush();

    board::BoardReadings readings(config, state, clock, [&err](const QString& refusal) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&err, refusal] {
                err << "etiketpost-board: " << refusal << '\n';
                err.flush();
                QCoreApplication::exit(1);
            },
            Qt::QueuedConnection);
    });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("etiketpost-board"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ETIKETPOST_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return serve(out, err);
    if (arguments == QStringList{QStringLiteral("--check")})
        return runCheck(out);
    if (arguments == QStringList{QStringLiteral("--version")}) {
        out << "etiketpost-board " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (arguments == QStringList{QStringLiteral("--help")}) {
        out << helpText();
        return 0;
    }
    err << "etiketpost-board: ukendt kommando: " << arguments.join(u' ') << "\n\n" << helpText();
    return 2;
}
