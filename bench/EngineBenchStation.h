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

// One customer's 40 copies of one title, without numbers yet, and the shared series to number them.
inline constexpr const char* fortyCopiesOfOneTitle[] = {
    "INSERT INTO kunder (kundenummer, bibnavn, labeltype) VALUES ('K1', 'Nordby Bibliotek', '1')",
    "INSERT INTO titler (faust, dk5, forfatter, titel1) VALUES ('20000001', '79.41', 'Bjørnsen, Åse', "
    "'Skyggernes hus')",
    "INSERT INTO biblioteksordre (ordrenr, kundenr) VALUES ('900000', 'K1')",
    "INSERT INTO biblioteksordrelinie (ordrenr, linie, titel, faust) VALUES ('900000', 1, 'Skyggernes hus', "
    "'20000001')",
    "INSERT INTO eksemplar (id, ordrenr, ordrelinie, faust) SELECT seq, '900000', 1, '20000001' FROM "
    "seq_1_to_40",
    "INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES (1, '', 'aktiv', 100000000, 199999999)",
};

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

    // An engine of this station that hands its labels to the target, and follows them on the printers
    // the settings name.
    std::unique_ptr<etiketpost::engine::CopyPreparationEngine>
    engineFor(etiketpost::labels::LabelPrintTarget& target,
              const etiketpost::labels::PrinterKindSettings& printers = {}) {
        etiketpost::engine::LabelFollowSettings follow = journals.emplace_back().follow(benchOverdueSeconds);
        follow.printers = printers;
        return std::make_unique<etiketpost::engine::CopyPreparationEngine>(*dm, op, station, clock, reader,
                                                                           reports, target, follow);
    }

    std::unique_ptr<etiketpost::data::TDM> dm;
    FakeOperator op;
    FakeStation station;
    etiketpost::data::SystemClock clock;
    etiketpost::rfid::ReaderPlugin reader{QStringLiteral("tvplugin")};
    etiketpost::labels::LabelReports reports;
    std::deque<JournalFolder> journals; // one for each engine, as each station has its own
};
