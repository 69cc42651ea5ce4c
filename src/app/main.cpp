#include "CommandLineSwitches.h"
#include "ConsoleCommands.h"
#include "CopyPreparationEngine.h"
#include "DesignFonts.h"
#include "DialogOperator.h"
#include "ErpConnection.h"
#include "ErpQueries.h"
#include "ErrorBox.h"
#include "LabelReports.h"
#include "ReaderPlugin.h"
#include "StationApplication.h"
#include "StationConfig.h"
#include "SystemClock.h"
#include "SystemLabelPrintTarget.h"
#include "TDM.h"
#include "TfAlarm.h"
#include "TfAutoModt.h"
#include "TfAutoRyg.h"
#include "TfPrintervalg.h"
#include "TfSelectKunde.h"
#include "TfStatistik.h"
#include "TfTest.h"
#include "WaitCursor.h"
#include "WorkNoteImport.h"

#include <QAction>

int main(int argc, char** argv) {
    // --check, --version and --help run without a window, so without a display too.
    if (isConsoleCommand(argc, argv))
        return runConsoleCommand(argc, argv);

    StationApplication app(argc, argv);
    registerDesignFonts();
    QApplication::setFont(designFont());
    showWaitCursorWhileStatementsRun();

    StationConfig config;
    try {
        config = StationConfig::load(StationConfig::path());
    } catch (const std::exception& error) {
        ErrorBox::show(ErrorBox::textOf(error));
        return 1;
    }
    const CommandLineSwitches switches = CommandLineSwitches::parse(app.arguments().mid(1));
    ReaderPlugin reader(config.readerPlugin);

    // The clock and the print system, which the engine and the spine window use.
    SystemClock clock;
    SystemLabelPrintTarget printSystem;

    // Every window is created once, in this order, and lives until the main window closes.
    TDM DM(config.orderDatabase);
    TfAutoModt fAutoModt(DM, reader, switches);
    TfPrintervalg fPrintervalg;
    // The label reports: every layout read once, then refilled for each label.
    LabelReports labelReports;
    TfStatistik fStatistik(DM);
    TfAlarm fAlarm;
    TfTest fTest;
    TfSelectKunde fSelectKunde;
    TfAutoRyg fAutoRyg(DM, config.erp, labelReports, printSystem, clock);
    fAutoModt.setPrinterDialog(&fPrintervalg);
    fAutoModt.setSpineWindow(&fAutoRyg);

    // The engine labels through the operator's dialogs and the main window's displays.
    DialogOperator operatorDialogs(fAutoModt, fAlarm, fSelectKunde);
    CopyPreparationEngine engine(DM, operatorDialogs, fAutoModt.station(), clock, reader, labelReports,
                                 printSystem);
    fAutoModt.connectCommands(engine, operatorDialogs, config.mailFiles);

    // "Søg arbejdsseddel" reads the ERP on the main window's own connection, opened on first use.
    ErpConnection mainWindowErp(config.erp);
    ErpQueries erpQueries(mainWindowErp);
    WorkNoteImport workNoteImport(DM, erpQueries, engine, operatorDialogs, fAutoModt.station());
    fAutoModt.setWorkNoteImport([&] {
        BusyScope busy(fAutoModt);
        workNoteImport.importWorkNote(fAutoModt.scanText(), fAutoModt.commandOptions().useCustomerTitleInfo);
    });
    QObject::connect(fAutoModt.findChild<QAction*>(QStringLiteral("miVisStatistik")), &QAction::triggered,
                     &fStatistik, [&] { fStatistik.ShowForDate(clock.now().date()); });

    // Only closing the main window ends the program, whatever else is open.
    for (QWidget* window : std::initializer_list<QWidget*>{&fPrintervalg, &fStatistik, &fAlarm, &fTest,
                                                           &fSelectKunde, &fAutoRyg})
        window->setAttribute(Qt::WA_QuitOnClose, false);

    fAutoModt.show();
    return app.exec();
}
