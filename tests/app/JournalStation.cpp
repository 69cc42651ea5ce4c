#include "StationFakes.h"
#include "app/StartupSession.h"
#include "data/TDM.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/SystemLabelPrintTarget.h"
#include "rfid/ReaderPlugin.h"
#include "spine/SpineJobsSession.h"
#include "station/StationConfig.h"
#include "ui/ErrorBox.h"

#include <QApplication>
#include <cstdio>

using namespace etiketpost;

// A station of its own process, started as main() starts one, on the journal of labels in flight that
// the command line names; the tests start several on one journal.
//   journal_station JOURNAL
// Prints "startet" once it runs and then runs until its standard input ends. Refused, it prints the
// error box's text and ends with status 1.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fputs("usage: journal_station JOURNAL\n", stderr);
        return 2;
    }
    ui::ErrorBox::setPresenter([](const QString& text) { std::puts(text.toUtf8().constData()); });

    data::TDM dm{data::OrderDatabaseSettings{}};           // never opened
    rfid::ReaderPlugin reader(QStringLiteral("tvplugin")); // never loaded
    FakeOperator op;
    FakeClock clock(QDateTime::currentDateTime());
    labels::SystemLabelPrintTarget printSystem;
    labels::LabelReports reports;
    spine::SpineJobsSession spineJobs(dm, erp::ErpSettings{}, reports, printSystem, clock);
    station::StationConfig config;
    config.labelFollow.journalPath = app.arguments()[1];
    const std::unique_ptr<station::StationSession> session =
        app::sessionForStart({dm, op, clock, reader, reports, printSystem, spineJobs}, config, false);
    if (!session)
        return 1;
    std::puts("startet");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
