#pragma once

#include "BenchSupport.h"
#include "JournalFolder.h"
#include "LabelQueueChoice.h"
#include "app/TfAutoModt.h"
#include "data/BoundQuery.h"
#include "data/SystemClock.h"
#include "data/TDM.h"
#include "engine/CopyPreparationEngine.h"
#include "engine/Operator.h"
#include "labels/LabelReports.h"
#include "rfid/ReaderPlugin.h"
#include "ui/ErrorBox.h"

#include <QCheckBox>
#include <QStringList>
#include <memory>
#include <span>

// The main window with its engine as main() wires them, on the bench database emptied of goods-flow
// data and filled by the given statements, with RFID labels off and no printer chosen (a fresh store),
// so every label goes to the target's default printer. Errors that reach the error box are collected.
struct MainWindowBenchStation {
    MainWindowBenchStation(std::span<const char* const> fill, etiketpost::engine::Operator& op,
                           etiketpost::labels::LabelPrintTarget& labels) {
        dm = std::make_unique<etiketpost::data::TDM>(benchOrderDatabase());
        dm->ConnectOrderDatabase(dm->settings().host);
        emptyGoodsFlowTables(dm->connection());
        for (const char* statement : fill)
            etiketpost::data::runBound(dm->connection(), QString::fromUtf8(statement));
        window = std::make_unique<etiketpost::app::TfAutoModt>(
            *dm, reader, etiketpost::app::CommandLineSwitches::parse({"norfid"}));
        window->findChild<QCheckBox*>(QStringLiteral("cbRfid"))->setChecked(false);
        engine = std::make_unique<etiketpost::engine::CopyPreparationEngine>(*dm, op, window->station(),
                                                                             clock, reader, reports, labels,
                                                                             journal.follow(benchOverdueSeconds));
        window->connectCommands(*engine, op, etiketpost::app::MailFileSettings{});
        etiketpost::ui::ErrorBox::setPresenter([this](const QString& text) { errors << text; });
    }

    BenchPrinterChoices printerChoices;
    std::unique_ptr<etiketpost::data::TDM> dm;
    etiketpost::rfid::ReaderPlugin reader{QStringLiteral("tvplugin")}; // never loaded: RFID labels are off
    etiketpost::data::SystemClock clock;
    etiketpost::labels::LabelReports reports;
    JournalFolder journal;
    std::unique_ptr<etiketpost::app::TfAutoModt> window;
    std::unique_ptr<etiketpost::engine::CopyPreparationEngine> engine;
    QStringList errors;
};
