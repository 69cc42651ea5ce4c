#include "app/CommandLineSwitches.h"
#include "app/ConsoleCommands.h"
#include "app/DialogOperator.h"
#include "app/StartupConfig.h"
#include "app/StationApplication.h"
#include "app/StationConfig.h"
#include "app/TfAutoModt.h"
#include "app/WorkNoteImport.h"
#include "data/SystemClock.h"
#include "data/TDM.h"
#include "engine/CopyPreparationEngine.h"
#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"
#include "labels/LabelReports.h"
#include "labels/PrintServerTimeout.h"
#include "labels/SystemLabelPrintTarget.h"
#include "labels/ui/TfPrintervalg.h"
#include "rfid/ReaderPlugin.h"
#include "spine/SpineJobsSession.h"
#include "spine/ui/TfAutoRyg.h"
#include "stats/ui/TfStatistik.h"
#include "ui/DesignFonts.h"
#include "ui/ErrorBox.h"
#include "ui/TfAlarm.h"
#include "ui/TfSelectKunde.h"
#include "ui/TfTest.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QTimer>
#include <csignal>

using namespace etiketpost;

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file that outgrows the file-size limit then fails with its own error instead of ending the
    // station.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // --check, --version and --help run without a window, so without a display too.
    if (app::isConsoleCommand(argc, argv))
        return app::runConsoleCommand(argc, argv);

    app::StationApplication app(argc, argv);
    ui::registerDesignFonts();
    QApplication::setFont(ui::designFont());
    ui::showWaitCursorWhileStatementsRun();

    const std::optional<app::StationConfig> startConfig = app::configForStart(app::StationConfig::path());
    if (!startConfig)
        return 1;
    const app::StationConfig& config = *startConfig;
    labels::setPrintServerTimeout(config.printServerTimeoutSeconds);
    const app::CommandLineSwitches switches = app::CommandLineSwitches::parse(app.arguments().mid(1));
    rfid::ReaderPlugin reader(config.readerPlugin);

    // The clock and the print system, which the engine and the spine jobs use.
    data::SystemClock clock;
    labels::SystemLabelPrintTarget printSystem;

    // Every window is created once, in this order, and lives until the main window closes.
    data::TDM DM(config.orderDatabase);
    app::TfAutoModt fAutoModt(DM, reader, switches);
    labels::TfPrintervalg fPrintervalg;
    // The label reports: every layout read once, then refilled for each label.
    labels::LabelReports labelReports;
    stats::TfStatistik fStatistik(DM);
    ui::TfAlarm fAlarm;
    ui::TfTest fTest;
    ui::TfSelectKunde fSelectKunde;
    // The spine jobs, with an ERP connection of their own opened on first use, shown by the spine
    // window and added to by the main window's sales-order search.
    spine::SpineJobsSession spineJobs(DM, config.erp, labelReports, printSystem, clock);
    spine::TfAutoRyg fAutoRyg(spineJobs);
    fAutoModt.setPrinterDialog(&fPrintervalg);
    fAutoModt.setSpine(spineJobs, fAutoRyg);

    // The engine labels through the operator's dialogs and the main window's displays.
    app::DialogOperator operatorDialogs(fAutoModt, fAlarm, fSelectKunde);
    engine::CopyPreparationEngine engine(DM, operatorDialogs, fAutoModt.station(), clock, reader,
                                         labelReports, printSystem, config.labelFollow);
    fAutoModt.connectCommands(engine, operatorDialogs, config.mailFiles);

    // "Søg arbejdsseddel" reads the ERP on the main window's own connection, opened on first use.
    erp::ErpConnection mainWindowErp(config.erp);
    erp::ErpQueries erpQueries(mainWindowErp);
    app::WorkNoteImport workNoteImport(DM, erpQueries, engine, operatorDialogs, fAutoModt.station());
    fAutoModt.setWorkNoteImport([&](const QString& scanned) {
        workNoteImport.importWorkNote(scanned, fAutoModt.commandOptions().useCustomerTitleInfo);
    });
    QObject::connect(fAutoModt.findChild<QAction*>(QStringLiteral("miVisStatistik")), &QAction::triggered,
                     &fStatistik, [&] { fStatistik.ShowForDate(clock.now().date()); });

    // Only closing the main window ends the program, whatever else is open.
    for (QWidget* window : std::initializer_list<QWidget*>{&fPrintervalg, &fStatistik, &fAlarm, &fTest,
                                                           &fSelectKunde, &fAutoRyg})
        window->setAttribute(Qt::WA_QuitOnClose, false);

    fAutoModt.show();
    // Labels still in their queues when the station last stopped count their copies once they are out.
    QTimer::singleShot(0, &fAutoModt, [&engine] { engine.labelsInFlight().resume(); });
    return app.exec();
}
