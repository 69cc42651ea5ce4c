#pragma once

#include "BenchSupport.h"
#include "BoundQuery.h"
#include "CopyPreparationEngine.h"
#include "ErrorBox.h"
#include "LabelReports.h"
#include "Operator.h"
#include "ReaderPlugin.h"
#include "SystemClock.h"
#include "TDM.h"
#include "TfAutoModt.h"

#include <QCheckBox>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <span>

// The main window with its engine as main() wires them, on the bench database emptied of goods-flow
// data and filled by the given statements, with RFID labels off and no printer chosen (a fresh store),
// so every label goes to the target's default printer. Errors that reach the error box are collected.
struct MainWindowBenchStation {
    MainWindowBenchStation(std::span<const char* const> fill, Operator& op, LabelPrintTarget& labels) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, printerChoices.path());
        dm = std::make_unique<TDM>(benchOrderDatabase());
        dm->ConnectOrderDatabase(dm->settings().host);
        emptyGoodsFlowTables(dm->connection());
        for (const char* statement : fill)
            runBound(dm->connection(), QString::fromUtf8(statement));
        window = std::make_unique<TfAutoModt>(*dm, reader, CommandLineSwitches::parse({"norfid"}));
        window->findChild<QCheckBox*>(QStringLiteral("cbRfid"))->setChecked(false);
        engine = std::make_unique<CopyPreparationEngine>(*dm, op, window->station(), clock, reader, reports,
                                                         labels);
        window->connectCommands(*engine, op, MailFileSettings{});
        ErrorBox::setPresenter([this](const QString& text) { errors << text; });
    }

    QTemporaryDir printerChoices;
    std::unique_ptr<TDM> dm;
    ReaderPlugin reader{QStringLiteral("tvplugin")}; // never loaded: RFID labels are off
    SystemClock clock;
    LabelReports reports;
    std::unique_ptr<TfAutoModt> window;
    std::unique_ptr<CopyPreparationEngine> engine;
    QStringList errors;
};
