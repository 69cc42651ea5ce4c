#pragma once

#include "BenchSupport.h"
#include "JournalFolder.h"
#include "LabelQueueChoice.h"
#include "MainWindowParts.h"
#include "data/BoundQuery.h"
#include "data/SystemClock.h"
#include "data/TDM.h"
#include "engine/CopyPreparationEngine.h"
#include "engine/Operator.h"
#include "labels/layout/LabelReports.h"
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
        etiketpost::station::StationConfig config;
        config.labelFollow = journal.follow(benchOverdueSeconds);
        parts = std::make_unique<MainWindowParts>(*dm, op, reports, labels, clock, reader,
                                                  etiketpost::app::CommandLineSwitches::parse({"norfid"}),
                                                  config);
        window = &parts->window;
        engine = &parts->session.engine();
        window->findChild<QCheckBox*>(QStringLiteral("cbRfid"))->setChecked(false);
        etiketpost::ui::ErrorBox::setPresenter([this](const QString& text) { errors << text; });
    }

    BenchPrinterChoices printerChoices;
    std::unique_ptr<etiketpost::data::TDM> dm;
    etiketpost::rfid::ReaderPlugin reader{QStringLiteral("tvplugin")}; // never loaded: RFID labels are off
    etiketpost::data::SystemClock clock;
    JournalFolder journal;
    etiketpost::labels::LabelReports reports;
    std::unique_ptr<MainWindowParts> parts;
    etiketpost::app::TfAutoModt* window = nullptr;
    etiketpost::engine::CopyPreparationEngine* engine = nullptr;
    QStringList errors;
};
