#include "board/BoardCheck.h"

#include "board/BoardConfig.h"
#include "board/OrderDatabaseReader.h"
#include "board/PrintServerReading.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StationError.h"

#include <QFileInfo>
#include <optional>

namespace etiketpost::board {

namespace {

const QString configSubject = QStringLiteral("Konfiguration");
const QString databaseSubject = QStringLiteral("Ordredatabase");
const QString readingSubject = QStringLiteral("Tavlens tal");

BoardCheckLine checkConfigFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return {
            configSubject, false,
            QStringLiteral("%1 findes ikke, så standardværdierne bruges. Kopiér "
                           "/usr/share/doc/etiketpost-board/etiketpost-board.ini.example dertil (eller sæt "
                           "ETIKETPOST_BOARD_CONFIG), og udfyld den.")
                .arg(path)};
    if (!file.isReadable())
        return {configSubject, false,
                QStringLiteral("%1 kan ikke læses af denne bruger. Giv tavlens bruger ret til at læse den.")
                    .arg(path)};
    if (file.permissions() & QFileDevice::ReadOther)
        return {configSubject, false,
                QStringLiteral("%1 kan læses af alle brugere, men rummer adgangskoden. Ret det med chmod 640 "
                               "(gruppe: tavlens bruger).")
                    .arg(path)};
    return {configSubject, true, path};
}

QList<BoardCheckLine> checkDatabase(const BoardConfig& config) {
    OrderDatabaseReader reader(config.orderDatabase);
    const QString where = data::describeOrderDatabase(config.orderDatabase);
    try {
        reader.connect();
    } catch (const WritingUserError& error) {
        return {{databaseSubject, false, error.text()}};
    } catch (const data::StationError& error) {
        return {{databaseSubject, false,
                 QStringLiteral("%1 kan ikke åbnes: %2 Ret Host, Port, Socket, User og Password under "
                                "[OrderDatabase] i konfigurationen.")
                     .arg(where, error.text())}};
    }
    QList<BoardCheckLine> lines{{databaseSubject, true, where + QStringLiteral(", kun med ret til at læse")}};
    try {
        const DatabaseView view = reader.read();
        lines.append({readingSubject, true,
                      QStringLiteral("læst på %1 ms: %2 klargjort i dag, %3 venter på etiket")
                          .arg(qRound(view.answerSeconds * 1000))
                          .arg(view.production.todayTotal)
                          .arg(view.waiting.count)});
    } catch (const data::StationError& error) {
        lines.append({readingSubject, false,
                      QStringLiteral("kan ikke læses: %1 Giv %2 ret til SELECT på %3.")
                          .arg(error.text(), config.orderDatabase.user, config.orderDatabase.database)});
    }
    return lines;
}

// A queue that is stopped or refuses jobs takes no labels, as the station's check says of its printers.
std::optional<BoardCheckLine> queueProblem(const PrintServerView& server, const PrintQueueView& queue) {
    if (queue.mendedBy.isEmpty())
        return std::nullopt;
    const QString reason = queue.message.isEmpty() ? QString() : QStringLiteral(": ") + queue.message;
    return BoardCheckLine{QStringLiteral("Kø %1 på %2").arg(queue.name, server.server), false,
                          QStringLiteral("%1%2. Når printeren er i orden: %3 %4.")
                              .arg(queue.states.join(QStringLiteral(" og ")), reason,
                                   queue.mendedBy.join(QStringLiteral(" og ")), queue.name)};
}

QList<BoardCheckLine> checkPrintServer(const QString& server, int timeoutSeconds) {
    const PrintServerView view = readPrintServer(server, timeoutSeconds);
    const QString subject = QStringLiteral("Printsystem %1").arg(view.server);
    if (!view.reachable)
        return {{subject, false,
                 view.error + QStringLiteral(". Ret Servers under [PrintServers] i konfigurationen.")}};
    QList<BoardCheckLine> lines{{subject, true, QStringLiteral("%1 køer").arg(view.queues.size())}};
    for (const PrintQueueView& queue : view.queues)
        if (const std::optional<BoardCheckLine> problem = queueProblem(view, queue))
            lines << *problem;
    return lines;
}

} // namespace

QList<BoardCheckLine> checkBoard(const QString& configPath) {
    QList<BoardCheckLine> lines{checkConfigFile(configPath)};
    BoardConfig config;
    try {
        config = BoardConfig::load(configPath);
    } catch (const data::StationError& error) {
        lines.append({configSubject, false, error.text()});
        return lines;
    }
    lines << checkDatabase(config);
    for (const QString& server : config.printServers.isEmpty() ? QStringList{QString()} : config.printServers)
        lines << checkPrintServer(server, config.refreshSeconds);
    return lines;
}

QString formatBoardCheckLine(const BoardCheckLine& line) {
    return QStringLiteral("%1%2: %3")
        .arg(line.ok ? QStringLiteral("OK    ") : QStringLiteral("FEJL  "), line.subject, line.text);
}

} // namespace etiketpost::board
