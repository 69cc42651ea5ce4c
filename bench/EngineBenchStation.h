#pragma once

#include "BenchSupport.h"
#include "JournalFolder.h"
#include "StationFakes.h"
#include "data/BoundQuery.h"
#include "data/SystemClock.h"
#include "data/TDM.h"
#include "engine/CopyPreparationEngine.h"
#include "labels/layout/LabelReports.h"
#include "rfid/ReaderPlugin.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <span>

// The station as the engine sees it in a benchmark: option boxes as they stand at start-up, an
// operator who answers at once, the reader never loaded (RFID labels are not ticked), and the bench
// database's copy tables emptied and filled by the given statements.
struct EngineBenchStation {
    explicit EngineBenchStation(std::span<const char* const> fill) {
        const etiketpost::data::OrderDatabaseSettings settings = benchOrderDatabase();
        dm = std::make_unique<etiketpost::data::TDM>(settings);
        dm->ConnectOrderDatabase(settings.host);
        emptyGoodsFlowTables(dm->connection());
        for (const char* statement : fill)
            etiketpost::data::runBound(dm->connection(), QString::fromUtf8(statement));
    }

    // An engine of this station that hands its labels to the target.
    std::unique_ptr<etiketpost::engine::CopyPreparationEngine>
    engineFor(etiketpost::labels::LabelPrintTarget& target) {
        return std::make_unique<etiketpost::engine::CopyPreparationEngine>(
            *dm, op, station, clock, reader, reports, target,
            journals.emplace_back().follow(benchOverdueSeconds));
    }

    std::unique_ptr<etiketpost::data::TDM> dm;
    FakeOperator op;
    FakeStation station;
    etiketpost::data::SystemClock clock;
    etiketpost::rfid::ReaderPlugin reader{QStringLiteral("tvplugin")};
    etiketpost::labels::LabelReports reports;
    std::deque<JournalFolder> journals; // one for each engine, as each station has its own
};
