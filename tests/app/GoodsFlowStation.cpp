#include "JournalFolder.h"
#include "MainWindowParts.h"
#include "StationFakes.h"
#include "app/TfAutoModt.h"
#include "data/TDM.h"
#include "engine/CopyPreparationEngine.h"
#include "labels/print/SystemLabelPrintTarget.h"
#include "rfid/ReaderPlugin.h"
#include "station/OperatorTexts.h"
#include "ui/ErrorBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <cstdio>

using namespace etiketpost;

// A station of its own process that scans goods-flow labels as an operator would, through the main
// window, printing on the print system of CUPS_SERVER; the tests run several at once on one database.
//   goods_flow_station SERVER DATABASE CODE...
// SERVER is the order database's socket (a path), or the servers of a cluster ("host:port,host:port").
// With GOODS_FLOW_STATION_ROUTE=qt-printer in its environment it prints through Qt's printer, as to the
// Windows spooler, whose jobs nobody follows. Prints one line per message or error it met, and on
// standard error how long it waited for the other stations' turns.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: goods_flow_station SERVER DATABASE CODE...\n", stderr);
        return 2;
    }
    data::OrderDatabaseSettings settings;
    if (arguments[1].startsWith(u'/'))
        settings.socket = arguments[1];
    else
        settings.host = arguments[1];
    settings.database = arguments[2];

    data::TDM dm(settings);
    rfid::ReaderPlugin reader(QStringLiteral("tvplugin")); // never loaded: RFID labels are off
    FakeOperator op;
    FakeClock clock(QDateTime::currentDateTime());
    labels::SystemLabelPrintTarget printSystem(qgetenv("GOODS_FLOW_STATION_ROUTE") == "qt-printer"
                                                   ? labels::SystemLabelPrintTarget::Route::QtPrinter
                                                   : labels::SystemLabelPrintTarget::Route::OwnPrintSystem);
    JournalFolder journal;
    // A print system slower than two stations scanning is no fault here: nothing is told as overdue.
    constexpr int neverOverdueSeconds = 3600;
    station::StationConfig config;
    config.labelFollow = journal.follow(neverOverdueSeconds);
    labels::LabelReports reports;
    MainWindowParts parts(dm, op, reports, printSystem, clock, reader,
                          app::CommandLineSwitches::parse({QStringLiteral("norfid")}), config);
    app::TfAutoModt& window = parts.window;
    engine::CopyPreparationEngine& engine = parts.session.engine();
    QStringList errors;
    ui::ErrorBox::setPresenter([&errors](const QString& text) { errors << text; });
    dm.ConnectOrderDatabase(settings.host);
    window.findChild<QCheckBox*>(QStringLiteral("cbRfid"))->setChecked(false);

    auto* scanField = window.findChild<QLineEdit*>(QStringLiteral("eStregkode"));
    auto* scanButton = window.findChild<QPushButton*>(QStringLiteral("bVMLabel"));
    // The scans that met the other station's work, and how long they took: the time this station waited
    // for the other's turns.
    const QStringList othersWork{station::texts::labelsAlreadyPrinted,
                                 station::texts::goodsFlowLabelHeldElsewhere};
    qint64 waitedMs = 0;
    int waits = 0;
    for (const QString& code : arguments.mid(3)) {
        const qsizetype toldBefore = op.messages.size();
        QElapsedTimer scan;
        scan.start();
        scanField->setText(code);
        scanButton->click();
        QCoreApplication::processEvents();
        if (op.messages.size() > toldBefore && othersWork.contains(op.messages.last())) {
            waitedMs += scan.elapsed();
            ++waits;
        }
    }
    std::fprintf(stderr, "waited %lld ms in %d scans for the other station's turns\n", waitedMs, waits);
    // A station that closes with labels in a queue, or copies not yet stamped, counts them only at its next
    // start: this one waits.
    for (const QDeadlineTimer deadline(240000);
         engine.labelsInFlight().anyWaiting() && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    for (const QString& line : op.messages + errors)
        std::puts(line.toUtf8().constData());
    return 0;
}
