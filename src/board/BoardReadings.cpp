#include "board/BoardReadings.h"

#include "board/OrderDatabaseReader.h"
#include "board/PlotterFolderReading.h"
#include "board/PrintServerReading.h"
#include "data/StationError.h"

namespace etiketpost::board {

namespace {

// A print system gets as long to answer as a reading's pause.
ReadingLoop::Reading printServersReading(const BoardConfig& config, BoardState& state,
                                         const data::Clock& clock) {
    const QStringList servers = config.printServers.isEmpty() ? QStringList{QString()} : config.printServers;
    return [servers, timeout = config.refreshSeconds, &state, &clock] {
        QList<PrintServerView> read;
        for (const QString& server : servers)
            read << readPrintServer(server, timeout);
        state.printServersRead(std::move(read), clock.now());
    };
}

// The folder the database names, once the database has named one.
ReadingLoop::Reading plotterFolderReading(BoardState& state, const data::Clock& clock) {
    return [&state, &clock] {
        if (const std::optional<QString> folder = state.plotterFolder())
            state.plotterFolderRead(readPlotterFolder(*folder, plotterFolderBudget), clock.now());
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
                state.databaseAnswered(reader->read(), clock.now());
            } catch (const WritingUserError& error) {
                state.databaseFailed(error.text());
                refuse(error.text());
            } catch (const data::StationError& error) {
                state.databaseFailed(error.text());
            }
        };
    });
    printers_ = std::make_unique<ReadingLoop>(config.refreshSeconds, [&config, &state, &clock] {
        return printServersReading(config, state, clock);
    });
    plotterFolder_ = std::make_unique<ReadingLoop>(
        config.refreshSeconds, [&state, &clock] { return plotterFolderReading(state, clock); });
}

} // namespace etiketpost::board
