// From the last byte of a label at the printer to its copy's prepared stamp: one copy at a time is
// prepared and its label sent through the private CUPS's ZPL queue to its listening printer, which notes
// the wall-clock time of each job's last byte; the station, running its event loop as its window does,
// follows the job and stamps the copy once the print system reports it completed. The stamp is seen by
// looking at the copy every few milliseconds. Reports the median and the 99th percentile over the copies.
// scripts/bench starts the services and sets ETIKETPOST_BENCH_SOCKET, ETIKETPOST_BENCH_DATABASE,
// CUPS_SERVER and ETIKETPOST_BENCH_PRINT_OUTPUT.
#include "EngineBenchStation.h"
#include "LabelQueueChoice.h"
#include "engine/Scan.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace etiketpost;

namespace {

constexpr int copies = 40;
const QString labelQueue = QStringLiteral("Zebra-ZT230");
constexpr int lookEveryMs = 2;

qint64 wallClockNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The wall-clock time of the last byte of the printer's latest job, once it has as many as expected.
qint64 lastByteOfJob(int jobs) {
    QFile received(
        QDir::cleanPath(benchSetting("ETIKETPOST_BENCH_PRINT_OUTPUT") + QStringLiteral("/../printers/")) +
        u'/' + labelQueue + QStringLiteral("/received"));
    if (!received.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = received.readAll().trimmed().split('\n');
    if (lines.size() < jobs)
        return 0;
    return lines.last().split(' ').value(2).toLongLong();
}

bool stamped(const data::TDM& dm, int copy) {
    return data::firstValue(dm.connection(),
                            QStringLiteral("SELECT klargjort IS NOT NULL FROM eksemplar WHERE id = ?"),
                            {copy})
               .toInt() == 1;
}

double median(std::vector<double> samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    const BenchPrinterChoices printerChoices;
    if (!printLabelsOn(labelQueue)) {
        std::fprintf(stderr, "no queue %s: run through scripts/bench\n", qPrintable(labelQueue));
        return 1;
    }
    EngineBenchStation station(fortyCopiesOfOneTitle);
    labels::SystemLabelPrintTarget printSystem;
    const auto engine = station.engineFor(printSystem);
    const int jobsBefore = [] {
        int jobs = 0;
        while (lastByteOfJob(jobs + 1) != 0)
            ++jobs;
        return jobs;
    }();

    std::vector<double> millis;
    for (int copy = 1; copy <= copies; ++copy) {
        engine::Scan scan(*engine);
        engine->PrepareCopy(scan, QString::number(copy), QString(), false, QString());
        scan.finish();
        qint64 seen = 0;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, lookEveryMs);
            if (stamped(*station.dm, copy)) {
                seen = wallClockNs();
                break;
            }
            QThread::msleep(lookEveryMs);
        }
        const qint64 lastByte = lastByteOfJob(jobsBefore + copy);
        if (seen == 0 || lastByte == 0) {
            std::fprintf(stderr, "copy %d: never stamped or never printed\n", copy);
            return 1;
        }
        millis.push_back(static_cast<double>(seen - lastByte) / 1e6);
    }
    std::printf("last byte at the printer to the prepared stamp, %d copies: median %.1f ms, 99th percentile "
                "%.1f ms, shortest %.1f ms\n",
                copies, median(millis), percentile99(millis),
                *std::min_element(millis.begin(), millis.end()));
    return 0;
}
