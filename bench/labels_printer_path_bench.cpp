// One standard label after another through the ZPL queue of the private print system (Zebra-ZT230:
// CUPS's rastertolabel in front of a listening printer), 200 as the PDF the station sent before and 200
// as the printer's own dots, as it sends them now. Reports, per form, the median and 99th percentile from
// the hand-over to the last byte at the printer, and the print server's CPU per label: what cupsd and
// the filters and backend it ran spent, from the kernel's account of cupsd and its waited-for children.
// scripts/bench starts the print system and sets CUPS_SERVER.
#include "BenchSupport.h"
#include "LabelSamples.h"
#include "OutputTools.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/SystemLabelPrintTarget.h"
#include "labels/render/LabelOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QThread>
#include <cstdio>
#include <ctime>
#include <cups/cups.h>
#include <functional>
#include <unistd.h>

using namespace etiketpost;

namespace {

constexpr int labelCount = 200;
const char* const queue = "Zebra-ZT230";

QString printSystemFolder() {
    return QFileInfo(benchSetting("CUPS_SERVER")).absolutePath();
}

long long wallClockNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// CPU seconds of cupsd and of the children it has waited for (filters, backends).
double printServerCpuSeconds() {
    QFile pidFile(printSystemFolder() + QStringLiteral("/cupsd.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        throw data::StationError(QStringLiteral("no cupsd.pid in the print system's folder"));
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pidFile.readAll().trimmed())));
    if (!stat.open(QIODevice::ReadOnly))
        throw data::StationError(QStringLiteral("cupsd is not running"));
    // Fields after the command's closing parenthesis: utime, stime, cutime, cstime are the 12th to 15th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    double ticks = 0;
    for (int field = 11; field <= 14; ++field)
        ticks += fields.value(field).toDouble();
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The listening printer's line for job `number`: its name, first and last byte (ns), size.
long long lastByteOfJob(int number) {
    QFile received(printSystemFolder() +
                   QStringLiteral("/printers/%1/received").arg(QString::fromLatin1(queue)));
    for (int attempt = 0; attempt < 30000; ++attempt) {
        if (received.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lines = received.readAll().split('\n');
            received.close();
            if (lines.size() > number)
                return lines.at(number - 1).split(' ').value(2).toLongLong();
        }
        QThread::usleep(500);
    }
    throw data::StationError(QStringLiteral("the listening printer never received job %1").arg(number));
}

// The station's former hand-over: the label's PDF with the page size as its option.
void submitPdf(const labels::LabelLayout& layout) {
    const QByteArray pdf = labels::renderPrinterPdf(layout);
    cups_option_t* options = nullptr;
    int count = cupsAddOption("media", layout.printerPageLayout().pageSize().key().toLatin1().constData(), 0,
                              &options);
    count = cupsAddOption("sides", "one-sided", count, &options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue, "Bibligrafisk label", count, options);
    cupsFreeOptions(count, options);
    if (job == 0 ||
        cupsStartDocument(CUPS_HTTP_DEFAULT, queue, job, "label", CUPS_FORMAT_PDF, 1) !=
            HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), pdf.size()) != HTTP_STATUS_CONTINUE ||
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue) > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw data::StationError(QString::fromUtf8(cupsLastErrorString()));
}

void measure(const char* form, labels::LabelLayout& layout,
             const std::function<void(const labels::LabelLayout&)>& handOver) {
    std::vector<double> toPrinterMs;
    int job = jobsReceived(QString::fromLatin1(queue));
    const double cpuBefore = printServerCpuSeconds();
    for (int label = 0; label < labelCount; ++label) {
        fillSampleLabel(layout, QStringLiteral("5%1").arg(100000000 + label));
        const long long handedOver = wallClockNs();
        handOver(layout);
        toPrinterMs.push_back(static_cast<double>(lastByteOfJob(++job) - handedOver) / 1e6);
    }
    // The server's last job ends after its last byte; let it be counted.
    QThread::msleep(500);
    const double cpuPerLabelMs = (printServerCpuSeconds() - cpuBefore) * 1000 / labelCount;
    std::vector<double> sorted = toPrinterMs;
    std::nth_element(sorted.begin(), sorted.begin() + labelCount / 2, sorted.end());
    std::printf("%-7s hand-over to last byte at the printer: median %6.1f ms, p99 %6.1f ms; print server CPU "
                "%5.1f ms per label\n",
                form, sorted[labelCount / 2], percentile99(toPrinterMs), cpuPerLabelMs);
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    labels::LabelReports reports;
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
    std::printf("%d labels %s one after another through %s\n", labelCount, qPrintable(layout.className()),
                queue);
    measure("PDF", layout, submitPdf);
    labels::SystemLabelPrintTarget printSystem;
    labels::LabelPrinter* printer = printSystem.printers().find(QString::fromLatin1(queue));
    if (!printer)
        return 1;
    measure("raster", layout,
            [printer](const labels::LabelLayout& filled) { printer->print(filled, {}, nullptr); });
    return 0;
}
