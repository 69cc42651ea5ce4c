#include "board/BoardReadings.h"

#include "board/OrderDatabaseReader.h"
#include "board/PrintServerReading.h"
#include "data/StationError.h"

namespace etiketpost::board {

namespace {

// A print system gets as long to answer as a reading's pause.
ReadingLoop::Reading printServersReading(const BoardConfig& config, BoardState& state) {
    const QStringList servers = config.printServers.isEmpty() ? QStringList{QString()} : config.printServers;
    return [servers, timeout = config.refreshSeconds, &state] {
        QList<PrintServerView> read;
        for (const QString& server : servers)
            read << readPrintServer(server, timeout);
        state.printServersRead(std::move(read));
    };
}

} // namespace

BoardReadings::BoardReadings(const BoardConfig& config, BoardState& state, const data::Clock& clock,
                             std::function<void(const QString&)> refuse) {
    database_ = std::make_unique<ReadingLoop>(config.refreshSeconds, [&config, &state, &clock, refuse] {
        auto reader = std::make_shared<OrderDatabaseReader>(config.orderDatabase);
        return [reader, &state, &clock, refuse] {
            state.databaseReadingStarted(clock.now());
            try {
                state.databaseAnswered(reader->read());
            } catch (const WritingUserError& error) {
                state.databaseFailed(error.text());
                refuse(error.text());
            } catch (const data::StationError& error) {
                state.databaseFailed(error.text());
            }
        };
    });
    printers_ = std::make_unique<ReadingLoop>(
        config.refreshSeconds, [&config, &state] { return printServersReading(config, state); });
}

} // namespace etiketpost::board
