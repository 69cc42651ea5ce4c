// Scan to label out, one copy at a time at the floor's pace, through a simulated ZPL label printer
// (tests/support/printer) that prints at 6 inches a second, beside the label's physical time (its
// length over the speed): once as a direct printer, which the station speaks to on its port and counts
// on its word, and once through a ZPL queue of the private CUPS (rastertolabel) in front of the same
// kind of printer, which counts when CUPS says the job completed. Reports, per route, in milliseconds
// (median and 95th percentile), the station's own share: from the scan to the printer starting the
// label, and from the printer done to the copy counted (below 0: counted before the label was out).
// scripts/bench starts the services and sets ETIKETPOST_BENCH_SOCKET, ETIKETPOST_BENCH_DATABASE and
// CUPS_SERVER.
#include "EngineBenchStation.h"
#include "LabelQueueChoice.h"
#include "OwnZplPrinter.h"
#include "engine/Scan.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace etiketpost;

namespace {

const int copies = benchRepetitions(40);
constexpr double inchesPerSecond = 6;
constexpr int dpi = 203;
const QString directName = QStringLiteral("Zebra-Direkte");
const QString queueName = QStringLiteral("Zebra-Simuleret");

qint64 wallClockNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double percentile(std::vector<double> samples, double part) {
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(part * static_cast<double>(samples.size()))) - 1;
    const auto at = samples.begin() + std::max<std::ptrdiff_t>(rank, 0);
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

struct Route {
    std::vector<double> toStart;   // scan to the printer starting the label
    std::vector<double> toCounted; // the printer done to the copy counted
    std::vector<double> physical;  // the printer printing it
};

// Scans each copy once its label before is out and counted, and times it against the printer's log.
bool run(const QString& printer, const labels::PrinterKindSettings& settings, OwnZplPrinter& zebra,
         Route& route) {
    if (!printLabelsOn(printer, settings))
        return false;
    EngineBenchStation station(fortyCopiesOfOneTitle);
    labels::SystemLabelPrintTarget printSystem(labels::SystemLabelPrintTarget::Route::OwnPrintSystem,
                                               settings);
    const auto engine = station.engineFor(printSystem, settings);
    const int before = zebra.labelsPrinted();
    for (int copy = 1; copy <= copies; ++copy) {
        const qint64 scanned = wallClockNs();
        {
            engine::Scan scan(*engine);
            engine->PrepareCopy(scan, QString::number(copy), QString(), false, QString());
            scan.finish();
        }
        qint64 counted = 0;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && (counted == 0 || zebra.labelsPrinted() < before + copy)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (counted == 0 && !engine->labelsInFlight().anyWaiting())
                counted = wallClockNs();
            QThread::usleep(200);
        }
        const QStringList log = zebra.printedLog(before + copy);
        const bool stamped =
            data::firstValue(station.dm->connection(),
                             QStringLiteral("SELECT klargjort IS NOT NULL FROM eksemplar WHERE id = ?"),
                             {copy})
                .toInt() == 1;
        if (counted == 0 || !stamped || log.size() < 5) {
            std::fprintf(stderr, "copy %d on %s: not counted, or never printed: %s\n", copy,
                         qPrintable(printer), qPrintable(station.op.messages.join(u'\n')));
            return false;
        }
        const qint64 started = log[2].toLongLong();
        const qint64 out = log[3].toLongLong();
        route.toStart.push_back(static_cast<double>(started - scanned) / 1e6);
        route.toCounted.push_back(static_cast<double>(counted - out) / 1e6);
        route.physical.push_back(static_cast<double>(out - started) / 1e6);
    }
    return true;
}

void report(const char* name, const Route& route, int lengthDots) {
    std::printf("%s, %d copies: scan to the printer starting the label: median %.1f ms, 95th percentile "
                "%.1f ms; printer done to the copy counted: median %.1f ms, 95th percentile %.1f ms; "
                "printing: median %.1f ms (the label's %d dots at %g in/s: %.1f ms)\n",
                name, copies, percentile(route.toStart, 0.5), percentile(route.toStart, 0.95),
                percentile(route.toCounted, 0.5), percentile(route.toCounted, 0.95),
                percentile(route.physical, 0.5), lengthDots, inchesPerSecond,
                lengthDots / double(dpi) / inchesPerSecond * 1000);
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    const BenchPrinterChoices printerChoices;

    OwnZplPrinter direct(QStringLiteral("bench-direct-zpl"), inchesPerSecond, dpi);
    const labels::PrinterKindSettings settings{5, direct.writeConfig(directName), {}};
    Route directRoute;
    if (!run(directName, settings, direct, directRoute)) {
        std::fprintf(stderr, "the direct printer did not print: run through scripts/bench\n");
        return 1;
    }
    report("direct printer", directRoute, direct.printedLog(1).value(4).toInt());

    // The same printer behind a ZPL queue of the print system, with the driver its label queues have.
    OwnZplPrinter queued(QStringLiteral("bench-queued-zpl"), inchesPerSecond, dpi);
    const QString printSystem = QFileInfo(benchSetting("CUPS_SERVER")).absolutePath();
    runProgram(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), queueName, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("socket://127.0.0.1:%1").arg(queued.port()), QStringLiteral("-P"),
                printSystem + QStringLiteral("/drivers/zebra.ppd"), QStringLiteral("-o"),
                QStringLiteral("Resolution=%1dpi").arg(dpi)});
    Route queueRoute;
    const bool printed = run(queueName, {}, queued, queueRoute);
    runProgram(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queueName});
    if (!printed)
        return 1;
    report("CUPS ZPL queue", queueRoute, queued.printedLog(1).value(4).toInt());
    return 0;
}
