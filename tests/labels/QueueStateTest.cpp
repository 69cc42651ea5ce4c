#include "LabelSamples.h"
#include "OutputTools.h"
#include "PrinterSettingsSandbox.h"
#include "PrivateServices.h"
#include "QStringPrinting.h"
#include "ToolRun.h"
#include "labels/layout/LabelError.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/CupsLabelFormat.h"
#include "labels/print/PrinterChoice.h"
#include "labels/print/QueueStateOncePerScan.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QFileInfo>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <cups/cups.h>
#include <gtest/gtest.h>

using namespace etiketpost;

// A queue whose labels would only pile up refuses the next one, and the form each queue takes labels in.

namespace {

QString uniqueMaterialNumber() {
    return QStringLiteral("5%1").arg(QRandomGenerator::global()->bounded(100000000, 999999999));
}

// On a print system of the test's own, whose queues it may stop and fill.
class QueueTrouble : public ::testing::Test {
protected:
    static void SetUpTestSuite() { printSystem = new OwnPrintSystem(QStringLiteral("label-printer-state")); }
    static void TearDownTestSuite() {
        delete printSystem;
        printSystem = nullptr;
    }

    // The label's refusal, asked within the scan whose queue answers are given.
    QString refusal(const QString& queue, labels::QueueStateOncePerScan* scan = nullptr) {
        labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
        fillSampleLabel(layout, uniqueMaterialNumber());
        if (!labels::storePrinterPosition(
                QStringLiteral("EtiketpostPrinter"),
                static_cast<int>(QPrinterInfo::availablePrinterNames().indexOf(queue))))
            return QStringLiteral("not stored");
        try {
            labels::SystemLabelPrintTarget().print(layout, {}, scan);
        } catch (const labels::LabelError& e) {
            return e.text();
        }
        return {};
    }

    static QString lpadmin(const QStringList& arguments) {
        return QString::fromUtf8(runTool(QStringLiteral("lpadmin"), arguments));
    }

    static inline OwnPrintSystem* printSystem = nullptr;
    PrinterSettingsSandbox sandbox;
    labels::LabelReports reports;
};

TEST_F(QueueTrouble, StoppedQueueIsReportedWithItsReasonAndGetsNoLabel) {
    runTool(
        QStringLiteral("cupsdisable"),
        {QStringLiteral("-r"), QStringLiteral("Etiketterne sidder forkert"), QStringLiteral("Zebra-ZT230")});
    const int before = jobsReceived(QStringLiteral("Zebra-ZT230"));
    const QString message = refusal(QStringLiteral("Zebra-ZT230"));
    EXPECT_EQ(message, QStringLiteral("Printeren Zebra-ZT230 er stoppet: Etiketterne sidder forkert. "
                                      "Etiketten er ikke udskrevet."));
    runTool(QStringLiteral("cupsenable"), {QStringLiteral("Zebra-ZT230")});
    EXPECT_EQ(refusal(QStringLiteral("Zebra-ZT230")), QString());
    EXPECT_FALSE(receivedJob(QStringLiteral("Zebra-ZT230"), before + 1).isEmpty());
    EXPECT_EQ(jobsReceived(QStringLiteral("Zebra-ZT230")), before + 1);
}

// A scan asks a queue once: its first label's answer holds for its later ones, and the next scan asks
// again.
TEST_F(QueueTrouble, AScanAsksAQueueOnceAndTheNextScanAsksAgain) {
    const QString queue = QStringLiteral("Zebra-ZT230");
    const auto stop = [&] {
        runTool(QStringLiteral("cupsdisable"), {QStringLiteral("-r"), QStringLiteral("Papirstop"), queue});
    };
    {
        labels::QueueStateOncePerScan scan;
        EXPECT_EQ(refusal(queue, &scan), QString());
        stop();
        EXPECT_EQ(refusal(queue, &scan), QString()) << "the queue was asked at the scan's first label";
    }
    {
        labels::QueueStateOncePerScan scan;
        const QString stopped = refusal(queue, &scan);
        EXPECT_TRUE(stopped.startsWith(QStringLiteral("Printeren Zebra-ZT230 er stoppet")))
            << stopped.toStdString();
        runTool(QStringLiteral("cupsenable"), {queue});
        EXPECT_EQ(refusal(queue, &scan), stopped) << "the scan's answer holds for its later labels";
    }
    EXPECT_EQ(refusal(queue), QString());
    runTool(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
}

// A queue that asks who prints answers the label's one-body request "sign in"; the label goes again the
// way libcups signs in (on the local socket, as the station's own user) and prints.
TEST_F(QueueTrouble, AQueueThatAsksWhoPrintsGetsTheLabelSignedIn) {
    const QString queue = QStringLiteral("Zebra-GK420d");
    lpadmin(
        {QStringLiteral("-p"), queue, QStringLiteral("-o"), QStringLiteral("printer-op-policy=signed-in")});
    const int before = jobsReceived(queue);
    EXPECT_EQ(refusal(queue), QString());
    EXPECT_FALSE(receivedJob(queue, before + 1).isEmpty());
    const QString log = printSystem->accessLog();
    EXPECT_TRUE(log.contains(QRegularExpression(
        QStringLiteral("- - \\[[^]]+\\] \"POST /printers/Zebra-GK420d HTTP/1.1\" 401 \\d+ Print-Job[^\n]*\n"
                       "[^\n]* \"POST /printers/Zebra-GK420d HTTP/1.1\" 200 \\d+ Print-Job successful-ok"))))
        << log.right(600).toStdString();
    lpadmin({QStringLiteral("-p"), queue, QStringLiteral("-o"), QStringLiteral("printer-op-policy=default")});
}

TEST_F(QueueTrouble, HeldLabelsAreReportedBeyondAFew) {
    const QString queue = QStringLiteral("Godex-RT700i");
    const auto holdOneJob = [&] {
        runTool(QStringLiteral("lp"),
                {QStringLiteral("-d"), queue, QStringLiteral("-H"), QStringLiteral("indefinite"),
                 QStringLiteral("/usr/share/cups/data/default.pdf")});
    };
    for (int held = 0; held < 4; ++held)
        holdOneJob();
    EXPECT_EQ(refusal(queue),
              QStringLiteral("Printeren Godex-RT700i har 4 etiketter, som ikke bliver udskrevet. "
                             "Etiketten er ikke udskrevet."));
    cups_job_t* jobs = nullptr;
    const int waiting = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "Godex-RT700i", 0, CUPS_WHICHJOBS_ACTIVE);
    ASSERT_EQ(waiting, 4);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, "Godex-RT700i", jobs[0].id, 0);
    cupsFreeJobs(waiting, jobs);
    EXPECT_EQ(refusal(queue), QString()) << "three waiting labels are a queue";
    runTool(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
}

TEST_F(QueueTrouble, LabelsWaitingOnAPrinterThatIsNotThereAreReportedWithCupsReason) {
    const QString queue = QStringLiteral("Zebra-GK420d");
    const QString printerFolder = QFileInfo(qEnvironmentVariable("CUPS_SERVER")).absolutePath() +
                                  QStringLiteral("/printers/Zebra-GK420d/");
    runTool(QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("kill $(cat %1pid)").arg(printerFolder)});
    for (int label = 0; label < 4; ++label)
        EXPECT_EQ(refusal(queue), QString()) << "label " << label;
    // The first label has tried to reach the printer for longer than a label takes.
    QThread::sleep(11);
    const QString message = refusal(queue);
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Printeren Zebra-GK420d har 4 etiketter, som ikke bliver udskrevet: ")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral(". Etiketten er ikke udskrevet."))) << message.toStdString();
    runTool(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
}

// The form each queue takes labels in, decided from its driver.
TEST_F(QueueTrouble, QueueTakesRasterOnlyWhereItsDriverReadsItAtAUsableResolution) {
    const QString drivers =
        QFileInfo(qEnvironmentVariable("CUPS_SERVER")).absolutePath() + QStringLiteral("/drivers/");
    // An Epson 9-pin driver reads raster, at 120 x 72 dpi.
    lpadmin({QStringLiteral("-p"), QStringLiteral("Epson-FX890"), QStringLiteral("-E"), QStringLiteral("-v"),
             QStringLiteral("socket://127.0.0.1:9"), QStringLiteral("-P"),
             drivers + QStringLiteral("epson9.ppd")});
    struct Expected {
        const char* queue;
        labels::CupsLabelFormat::Kind kind;
        int dpi;
    };
    const Expected expected[] = {
        {"Zebra-ZT230", labels::CupsLabelFormat::Kind::CupsRaster, 203},
        {"Zebra-ZT410-300dpi", labels::CupsLabelFormat::Kind::CupsRaster, 300},
        {"Zebra-GK420d", labels::CupsLabelFormat::Kind::CupsRaster, 203},
        {"Godex-G500", labels::CupsLabelFormat::Kind::Pdf, 0},
        {"Epson-FX890", labels::CupsLabelFormat::Kind::Pdf, 0},
    };
    for (const Expected& e : expected) {
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, e.queue, nullptr);
        ASSERT_NE(dest, nullptr) << e.queue;
        const labels::CupsLabelFormat format = labels::labelFormatOf(CUPS_HTTP_DEFAULT, dest);
        cupsFreeDests(1, dest);
        EXPECT_EQ(format.kind, e.kind) << e.queue;
        if (format.isRaster()) {
            EXPECT_EQ(format.dpi(), e.dpi) << e.queue;
        }
    }
    lpadmin({QStringLiteral("-x"), QStringLiteral("Epson-FX890")});
}

} // namespace
