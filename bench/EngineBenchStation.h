#pragma once

#include "BenchSupport.h"
#include "BoundQuery.h"
#include "CopyPreparationEngine.h"
#include "LabelReports.h"
#include "ReaderPlugin.h"
#include "StationFakes.h"
#include "SystemClock.h"
#include "TDM.h"

#include <initializer_list>
#include <memory>
#include <span>

// The station as the engine sees it in a benchmark: option boxes as they stand at start-up, an
// operator who answers at once, the reader never loaded (RFID labels are not ticked), and the bench
// database filled by the given statements.
struct EngineBenchStation {
    explicit EngineBenchStation(std::span<const char* const> fill) {
        const OrderDatabaseSettings settings = benchOrderDatabase();
        dm = std::make_unique<TDM>(settings);
        dm->ConnectOrderDatabase(settings.host);
        for (const char* statement : fill)
            runBound(dm->connection(), QString::fromUtf8(statement));
    }

    // An engine of this station that hands its labels to the target.
    std::unique_ptr<CopyPreparationEngine> engineFor(LabelPrintTarget& target) {
        return std::make_unique<CopyPreparationEngine>(*dm, op, station, clock, reader, reports, target);
    }

    std::unique_ptr<TDM> dm;
    FakeOperator op;
    FakeStation station;
    SystemClock clock;
    ReaderPlugin reader{QStringLiteral("tvplugin")};
    LabelReports reports;
};
