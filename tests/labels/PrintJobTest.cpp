/*
 * Prints labels through SystemLabelPrintTarget on the test print system and checks what comes out:
 * the queue used, the page size, the bar code, the paper source and the number of jobs. A test
 * usually stores a printer position under a value name, fetches a layout, fills it with a fresh
 * material number and prints it. The fresh number is what finds the label again among the other
 * PDFs of the queue. PrintFailure adds the cases where the label must be stopped, and compares job
 * counts to show that nothing was sent. All of it needs the eight queues of the test print system.
 */
#include "LabelSamples.h"
#include "OutputTools.h"
#include "PrinterSettingsSandbox.h"
#include "labels/layout/LabelError.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/PrinterChoice.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QDir>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <cups/cups.h>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// A 5 and nine random digits, ten in all: the upper bound is exclusive, so the numbers run from
// 5100000000 to 5999999998. They are random because printedLabel goes by the bar code alone and
// would take an older label with the same number for the new one.
QString uniqueMaterialNumber() {
    return QStringLiteral("5%1").arg(QRandomGenerator::global()->bounded(100000000, 999999999));
}

// One label with the printers stored for it, the queue it must reach and the page size expected
// there. The tag matters only on layouts that have a BibNavn component.
struct PrintCase {
    const char* layout;
    int bibNavnTag;
    QList<std::pair<const char*, const char*>> stored; // value name, queue
    const char* queue;
    QSizeF stock; // the page as the printer takes it, in millimetres
};

class PrintJob : public ::testing::TestWithParam<PrintCase> {
protected:
    // A failed assertion here keeps the test body from running, so a machine without the test
    // queues stops at this message.
    void SetUp() override { ASSERT_EQ(printers.size(), 8) << "run through scripts/test"; }

    // The settings hold a printer's position in the list of installed printers, not its name, so
    // the queue name is looked up first. A failed assertion leaves only this helper: the test is
    // marked as failed but goes on.
    void store(const QString& valueName, const QString& queue) {
        ASSERT_TRUE(printers.contains(queue)) << queue.toStdString();
        ASSERT_TRUE(labels::storePrinterPosition(valueName, static_cast<int>(printers.indexOf(queue))));
    }

    // Declared first, so that it is in place before the other members are built and goes away
    // after them.
    PrinterSettingsSandbox sandbox;
    labels::LabelReports reports;
    const QStringList printers = QPrinterInfo::availablePrinterNames();
};

TEST_P(PrintJob, LabelReachesThePrinterOfItsKindOnItsPage) {
    const PrintCase& c = GetParam();
    for (const auto& [value, queue] : c.stored)
        store(QString::fromLatin1(value), QString::fromLatin1(queue));
    labels::LabelLayout& layout = reports.layout(QString::fromLatin1(c.layout));
    const SampleLabel sample = fillSampleLabel(layout, uniqueMaterialNumber());
    if (layout.hasComponent(QStringLiteral("BibNavn")))
        layout.setTag(QStringLiteral("BibNavn"), c.bibNavnTag);

    // The returned name shows which printer was chosen; the PDF looked up next shows that the
    // label really arrived there.
    EXPECT_EQ(labels::SystemLabelPrintTarget().print(layout).printer, QString::fromLatin1(c.queue));
    // The sample's bar code is used and not the material number, because some layouts carry the
    // faust number in their bar code.
    const QByteArray pdf = printedLabel(QString::fromLatin1(c.queue), sample.barcode);
    ASSERT_FALSE(pdf.isEmpty()) << "no label with bar code " << sample.barcode.toStdString() << " from "
                                << c.queue;
    const QSizeF page = pdfPageSize(pdf);
    // Half a millimetre, about 1.4 points, leaves room for the rounding of page sizes between the
    // print system and the PDF.
    EXPECT_NEAR(page.width(), c.stock.width(), 0.5);
    EXPECT_NEAR(page.height(), c.stock.height(), 0.5);
}

// Where printers are stored, there are two on different queues, so a label that takes the wrong
// value name ends up on the wrong one. Trfid_1_lille comes twice with the same printers: tag 0
// takes the first and tag 1 the one stored under the name ending in _uden.
const PrintCase printCases[] = {
    {"TBibLabel",
     0,
     {{"EtiketpostPrinter", "Zebra-ZD420"}, {"EtiketpostMedAlarmPrinter", "Intermec-PC43t"}},
     "Zebra-ZD420",
     {70, 40}},
    {"TBibLabel2",
     0,
     {{"EtiketpostPrinter", "Zebra-ZD420"}, {"EtiketpostMedAlarmPrinter", "Intermec-PC43t"}},
     "Intermec-PC43t",
     {70, 70}},
    {"TgsLabel", 0, {}, "Godex-G500", {67, 37}}, // nothing stored: the default printer
    {"Trfid_glos",
     0,
     {{"EtiketpostPrinter", "Zebra-ZD420"}, {"EtiketpostPrinter_rfid_stor", "Godex-RT700i"}},
     "Godex-RT700i",
     {100, 88}},
    {"Trfid_1_lille",
     0,
     {{"EtiketpostPrinter_rfid_lille", "Zebra-ZD420"},
      {"EtiketpostPrinter_rfid_lille_uden", "Intermec-PC43t"}},
     "Zebra-ZD420",
     {100, 90}},
    {"Trfid_1_lille",
     1,
     {{"EtiketpostPrinter_rfid_lille", "Zebra-ZD420"},
      {"EtiketpostPrinter_rfid_lille_uden", "Intermec-PC43t"}},
     "Intermec-PC43t",
     {100, 90}},
};

INSTANTIATE_TEST_SUITE_P(ThroughThePrintSystem, PrintJob, ::testing::ValuesIn(printCases),
                         [](const ::testing::TestParamInfo<PrintCase>& info) {
                             // Gives names such as Trfid_1_lille_tag1. Test names must be unique,
                             // so a second case with the same layout and tag needs something more
                             // in its name.
                             return std::string(info.param.layout) + "_tag" +
                                    std::to_string(info.param.bibNavnTag);
                         });

// Shares the members and store() of PrintJob, but its tests are written with TEST_F and have no
// parameter, so they must not call GetParam().
class PrintFailure : public PrintJob {
protected:
    // The operator's message of the error that stops the label.
    QString refusal(labels::LabelLayout& layout) {
        try {
            labels::SystemLabelPrintTarget().print(layout);
        } catch (const labels::LabelError& e) {
            return e.text();
        }
        // Reached only when the label was printed. The empty text then fails the caller's check
        // for a message.
        return {};
    }
};

TEST_F(PrintFailure, ChangedPrinterTakesTheNextLabel) {
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
    store(QStringLiteral("EtiketpostPrinter"), QStringLiteral("Zebra-ZD420"));
    fillSampleLabel(layout, uniqueMaterialNumber());
    EXPECT_EQ(labels::SystemLabelPrintTarget().print(layout).printer, QStringLiteral("Zebra-ZD420"));
    // Same layout object, new position: the printer has to be looked up again at each print and
    // not kept from the first one.
    store(QStringLiteral("EtiketpostPrinter"), QStringLiteral("Godex-RT700i"));
    const SampleLabel second = fillSampleLabel(layout, uniqueMaterialNumber());
    EXPECT_EQ(labels::SystemLabelPrintTarget().print(layout).printer, QStringLiteral("Godex-RT700i"));
    EXPECT_FALSE(printedLabel(QStringLiteral("Godex-RT700i"), second.barcode).isEmpty());
}

TEST_F(PrintFailure, StoredPrinterNoLongerInstalledIsReported) {
    // With eight printers this stores position 10, past the end of the list. It bypasses store(),
    // which accepts only queues that are installed.
    ASSERT_TRUE(labels::storePrinterPosition(QStringLiteral("EtiketpostMedAlarmPrinter"),
                                             static_cast<int>(printers.size()) + 2));
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel4"));
    const QString message = refusal(layout);
    EXPECT_TRUE(message.contains(QStringLiteral("findes ikke længere"))) << message.toStdString();
    // The message also has to name the setting where the operator can choose a new printer, here
    // the one for labels with an alarm.
    EXPECT_TRUE(message.contains(QStringLiteral("Vælg printer til label med alarm")))
        << message.toStdString();
}

TEST_F(PrintFailure, PrintSystemRefusingTheJobIsReported) {
    // The queue is installed, so storing it and choosing it both succeed; the refusal comes only
    // when the job is handed over.
    store(QStringLiteral("EtiketpostPrinter"), QStringLiteral("Citizen-CLS621"));
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
    fillSampleLabel(layout, uniqueMaterialNumber());
    const QString message = refusal(layout);
    EXPECT_TRUE(message.contains(QStringLiteral("Citizen-CLS621 tog ikke imod etiketten")))
        << message.toStdString();
}

TEST_F(PrintFailure, LabelThatCannotPrintStartsNoJob) {
    const QString queue = QStringLiteral("Godex-RT700i");
    store(QStringLiteral("EtiketpostPrinter"), queue);
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
    // The expected message names the ø and not the lower-case letters before it, so those are not
    // what stops the label.
    layout.setText(QStringLiteral("Stregkode"), QStringLiteral("Bjørn"));
    // The count includes finished jobs, so a job that was sent and printed at once would still
    // show. It is comparable only while nothing else prints on this queue in between.
    const int before = jobsEverSent(queue);
    EXPECT_EQ(refusal(layout),
              QStringLiteral("Stregkoden på etiketten TBibLabel kan ikke læses som Bjørn: Code 39 "
                             "har ikke tegnet \"ø\". Etiketten er ikke udskrevet."));
    EXPECT_EQ(jobsEverSent(queue), before);
}

// A queue that takes PDF: the label is read back as drawn at 300 dpi, here with the library's name laid
// over the bars, as overlapping boxes would lay it; the spine label likewise with its faust number.
TEST_F(PrintFailure, LabelWhoseBarcodeDoesNotReadBackStartsNoJob) {
    const QString queue = QStringLiteral("Godex-RT700i");
    store(QStringLiteral("EtiketpostPrinter"), queue);
    const struct {
        const char* layout;
        const char* cover;
        double top;
    } cases[] = {{"TBibLabel", "BibNavn", 22.5}, {"TfStdLabel", "Faust", 23.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        labels::LabelLayout& layout = reports.layout(QString::fromLatin1(c.layout));
        const SampleLabel sample = fillSampleLabel(layout, uniqueMaterialNumber());
        const QString cover = QString::fromLatin1(c.cover);
        // A copy of the box, since the layout's own one changes in the next two lines and has to
        // be put back afterwards.
        const QRectF box = layout.component(cover).box;
        // The covering box becomes 9 mm high: from 22.5 to 31.5 mm on TBibLabel, and from 23.5 to
        // 32.5 mm on TfStdLabel.
        layout.setTop(cover, c.top);
        layout.setHeight(cover, 9);
        const int before = jobsEverSent(queue);
        EXPECT_EQ(refusal(layout),
                  QStringLiteral("Stregkoden på etiketten %1 kan ikke læses som %2. Etiketten er "
                                 "ikke udskrevet.")
                      .arg(layout.className(), sample.barcode));
        EXPECT_EQ(jobsEverSent(queue), before);

        // Only the box is put back, while texts and bar code stay as they were. If the label
        // prints now, the cover alone was the reason for the refusal.
        layout.setTop(cover, box.top());
        layout.setHeight(cover, box.height());
        EXPECT_EQ(labels::SystemLabelPrintTarget().print(layout).printer, queue)
            << "the mended layout prints";
        // The number can be used again, because the refused label never reached the queue: a PDF
        // with it can only come from the second print.
        EXPECT_FALSE(printedLabel(queue, sample.barcode).isEmpty());
    }
}

// The paper source the print system holds for the queue's newest job; empty when the job has none.
QByteArray paperSourceOfNewestJob(const char* queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
    // Job ids grow with every job, so the highest one is the newest, whatever order the list comes
    // in.
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 (QByteArray("ipp://localhost/printers/") + queue).constData());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", newest);
    // cupsDoRequest frees the request itself, so only the response is deleted below.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // IPP_TAG_ZERO accepts the attribute with any value type.
    ipp_attribute_t* source = ippFindAttribute(response, "media-source", IPP_TAG_ZERO);
    // The string belongs to the response, so it is copied before the response is deleted.
    const QByteArray value = source ? QByteArray(ippGetString(source, 0, nullptr)) : QByteArray();
    ippDelete(response);
    return value;
}

// The standard label prints from the printer's first tray where the printer has trays (Godex-G500, whose
// own default is the second), and as the printer is set up where it has none; other labels leave the
// tray to the printer.
TEST_F(PrintJob, TheStandardLabelTakesTheFirstTrayWhereThePrinterHasTrays) {
    // The first two rows differ only in the layout, the first and third only in the queue, so each
    // row shows one half of the rule. An empty tray means that the job carries no paper source.
    const struct {
        const char* layout;
        const char* queue;
        const char* tray;
    } cases[] = {{"TfStdLabel", "Godex-G500", "tray-1"},
                 {"TBibLabel", "Godex-G500", ""},
                 {"TfStdLabel", "Zebra-ZD420", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << " on " << c.queue);
        store(QStringLiteral("EtiketpostPrinter"), QString::fromLatin1(c.queue));
        labels::LabelLayout& layout = reports.layout(QString::fromLatin1(c.layout));
        const SampleLabel sample = fillSampleLabel(layout, uniqueMaterialNumber());
        EXPECT_EQ(labels::SystemLabelPrintTarget().print(layout).printer, QString::fromLatin1(c.queue));
        // Asked right after printing, because it looks at the queue's newest job; another job sent
        // in between would be read instead.
        EXPECT_EQ(paperSourceOfNewestJob(c.queue), QByteArray(c.tray));
        EXPECT_FALSE(printedLabel(QString::fromLatin1(c.queue), sample.barcode).isEmpty()) << "printed";
    }
}

TEST_F(PrintFailure, APrintSystemThatIsNotThereIsNamedAsSuch) {
    // Not "no printers": the print system did not answer.
    const QByteArray server = cupsServer();
    // A socket path at which no print system listens. The fixture has already read its printer
    // list from the real server.
    const QString missing = QDir::temp().filePath(QStringLiteral("no-print-system.sock"));
    cupsSetServer(missing.toLocal8Bit().constData());
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
    const QString message = refusal(layout);
    // Put back before the check, because the server setting outlives the test and later tests
    // print through it. The name was copied at the start, since cupsServer() returns a pointer to
    // storage that cupsSetServer() overwrites.
    cupsSetServer(server.constData());
    EXPECT_EQ(message,
              QStringLiteral("Printsystemet %1 svarer ikke. Etiketten er ikke udskrevet.").arg(missing));
}

} // namespace
