#include "LabelSamples.h"
#include "OutputTools.h"
#include "PrinterLanguage.h"
#include "PrinterSettingsSandbox.h"
#include "labels/layout/LabelError.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/PrinterChoice.h"
#include "labels/print/SpoolerPrinter.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace etiketpost;

// Labels through thermal label printers' own drivers to a listening printer, read back from the
// printer's language: the station hands such a queue the label's dots at the printer's resolution.

namespace {

QString uniqueMaterialNumber() {
    return QStringLiteral("5%1").arg(QRandomGenerator::global()->bounded(100000000, 999999999));
}

enum class Language { Zpl, Epl };

struct Queue {
    const char* name;
    int dpi;
    Language language;
};

const Queue zpl{"Zebra-ZT230", 203, Language::Zpl};
const Queue zpl300{"Zebra-ZT410-300dpi", 300, Language::Zpl};
const Queue epl{"Zebra-GK420d", 203, Language::Epl};

struct Code39Widths {
    std::set<int> bars;
    std::set<int> spaces;
};

// The widths of the longest stretch of a row's runs, black first and last, that has at most two widths
// of bars and two of spaces: a Code 39 symbol of n characters is 10 n - 1 runs.
Code39Widths longestEvenStretch(const QImage& bitmap, int runsWanted) {
    for (int y = 0; y < bitmap.height(); ++y) {
        QList<int> runs;
        const uchar* row = bitmap.constScanLine(y);
        bool firstBlack = row[0] < 128;
        int length = 0;
        for (int x = 0; x < bitmap.width(); ++x) {
            if ((row[x] < 128) != ((runs.size() % 2 == 0) == firstBlack)) {
                runs.append(length);
                length = 0;
            }
            ++length;
        }
        for (qsizetype start = firstBlack ? 0 : 1; start + runsWanted <= runs.size(); start += 2) {
            Code39Widths widths;
            for (qsizetype i = start; i < start + runsWanted; ++i)
                ((i - start) % 2 == 0 ? widths.bars : widths.spaces).insert(runs[i]);
            if (widths.bars.size() <= 2 && widths.spaces.size() <= 2)
                return widths;
        }
    }
    return {};
}

// The bar code read back from a label printer's bitmap, laid either way.
Code39Widths barWidths(const QImage& bitmap, const QString& value) {
    const int runs = 10 * static_cast<int>(value.size() + 2) - 1;
    const Code39Widths across = longestEvenStretch(bitmap, runs);
    if (!across.bars.empty())
        return across;
    return longestEvenStretch(bitmap.transformed(QTransform().rotate(90)), runs);
}

int dots(double mm, int dpi) {
    return static_cast<int>(std::lround(mm / 25.4 * dpi));
}

struct FamilyCase {
    const char* layout;
    const char* printerValue;
    Queue queue;
};

class LabelPrinterQueue : public ::testing::TestWithParam<FamilyCase> {
protected:
    PrinterSettingsSandbox sandbox;
    labels::LabelReports reports;
};

TEST_P(LabelPrinterQueue, PrinterGetsTheLabelsDotsWithEvenBars) {
    const FamilyCase& c = GetParam();
    const QString queue = QString::fromLatin1(c.queue.name);
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    ASSERT_TRUE(printers.contains(queue)) << "run through scripts/test";
    ASSERT_TRUE(labels::storePrinterPosition(QString::fromLatin1(c.printerValue),
                                             static_cast<int>(printers.indexOf(queue))));
    labels::LabelLayout& layout = reports.layout(QString::fromLatin1(c.layout));
    const SampleLabel sample = fillSampleLabel(layout, uniqueMaterialNumber());

    const int number = jobsReceived(queue) + 1;
    EXPECT_EQ(labels::SystemLabelPrintTarget().print(layout).printer, queue);
    const QByteArray job = receivedJob(queue, number);
    ASSERT_FALSE(job.isEmpty()) << "the listening printer received no job";
    const QImage bitmap = c.queue.language == Language::Zpl ? zplGraphic(job) : eplGraphic(job);

    EXPECT_EQ(readBarcodes(bitmap), sample.barcode);
    const QSizeF stock = layout.printerPageLayout().pageSize().size(QPageSize::Millimeter);
    const QSize labelDots(dots(stock.width(), c.queue.dpi), dots(stock.height(), c.queue.dpi));
    if (c.queue.language == Language::Zpl) {
        EXPECT_EQ(bitmap.size(), labelDots);
    } else {
        // EPL gives the width in whole bytes and sends no rows after the last black dot.
        EXPECT_EQ(bitmap.width(), (labelDots.width() + 7) / 8 * 8);
        EXPECT_LE(bitmap.height(), labelDots.height());
        EXPECT_GT(bitmap.height(), labelDots.height() * 3 / 4);
    }
    const Code39Widths widths = barWidths(bitmap, sample.barcode);
    ASSERT_EQ(widths.bars.size(), 2u) << "no bar code of one narrow and one wide width";
    EXPECT_EQ(widths.bars, widths.spaces);
}

const FamilyCase familyCases[] = {
    {"TBibLabel", "EtiketpostPrinter", zpl},
    {"TBibLabel", "EtiketpostPrinter", epl},
    {"TBibLabel", "EtiketpostPrinter", zpl300},
    {"Trfid_5", "EtiketpostPrinter_rfid_lille", zpl},
    {"Trfid_5", "EtiketpostPrinter_rfid_lille", epl},
    {"Trfid_glos", "EtiketpostPrinter_rfid_stor", zpl},
    {"Trfid_glos", "EtiketpostPrinter_rfid_stor", epl},
    {"TBibLabel2", "EtiketpostMedAlarmPrinter", zpl},
    {"TBibLabel2", "EtiketpostMedAlarmPrinter", epl},
    {"TfStdLabel", "EtiketpostPrinter", zpl},
    {"TfStdLabel", "EtiketpostPrinter", epl},
    {"TfStdLabel", "EtiketpostPrinter", zpl300},
};

INSTANTIATE_TEST_SUITE_P(EveryLayoutFamily, LabelPrinterQueue, ::testing::ValuesIn(familyCases),
                         [](const ::testing::TestParamInfo<FamilyCase>& info) {
                             QString name =
                                 QStringLiteral("%1_%2").arg(QString::fromLatin1(info.param.layout),
                                                             QString::fromLatin1(info.param.queue.name));
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

// A label whose bar code does not read back from the printer's dots starts no job: another component laid
// over the bars (painted after them in design order), on a label printer of each resolution, upright and
// turned a quarter.
TEST(LabelPrinterQueues, LabelWhoseBarcodeDoesNotReadBackReachesNoPrinter) {
    const struct {
        const char* layout;
        const char* printerValue;
        Queue queue;
        const char* cover;
        double top;
        double fontPoints; // 0: as designed
    } cases[] = {
        {"TBibLabel", "EtiketpostPrinter", zpl, "BibNavn", 22.5, 0},
        {"TBibLabel", "EtiketpostPrinter", epl, "BibNavn", 22.5, 0},
        {"TBibLabel", "EtiketpostPrinter", zpl300, "BibNavn", 22.5, 0},
        {"TfStdLabel", "EtiketpostPrinter", zpl300, "Faust", 23.5, 0},
        {"Trfid_glos", "EtiketpostPrinter_rfid_stor", zpl, "pos1", 44.7, 36},
    };
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << " on " << c.queue.name);
        PrinterSettingsSandbox sandbox;
        labels::LabelReports reports;
        const QString queue = QString::fromLatin1(c.queue.name);
        ASSERT_TRUE(printers.contains(queue)) << "run through scripts/test";
        ASSERT_TRUE(labels::storePrinterPosition(QString::fromLatin1(c.printerValue),
                                                 static_cast<int>(printers.indexOf(queue))));
        labels::LabelLayout& layout = reports.layout(QString::fromLatin1(c.layout));
        const SampleLabel sample = fillSampleLabel(layout, uniqueMaterialNumber());
        const QString cover = QString::fromLatin1(c.cover);
        layout.setTop(cover, c.top);
        layout.setHeight(cover, 9);
        if (c.fontPoints > 0)
            layout.setFontSize(cover, c.fontPoints);

        const int jobs = jobsEverSent(queue);
        const int received = jobsReceived(queue);
        try {
            labels::SystemLabelPrintTarget().print(layout);
            ADD_FAILURE() << "printed";
        } catch (const labels::LabelError& e) {
            EXPECT_EQ(e.text(),
                      QStringLiteral("Stregkoden på etiketten %1 kan ikke læses som %2. Etiketten er "
                                     "ikke udskrevet.")
                          .arg(layout.className(), sample.barcode));
        }
        EXPECT_EQ(jobsEverSent(queue), jobs) << "no job started";
        EXPECT_EQ(jobsReceived(queue), received);
    }
}

// The path Windows takes, through Qt's printer, ends as the PDF a cups-pdf queue writes.
TEST(QtPrinterPath, LabelReachesTheQueueOnItsPage) {
    PrinterSettingsSandbox sandbox;
    labels::LabelReports reports;
    labels::LabelLayout& layout = reports.layout(QStringLiteral("Trfid_glos"));
    const SampleLabel sample = fillSampleLabel(layout, uniqueMaterialNumber());
    labels::SpoolerPrinter(QStringLiteral("Zebra-ZD420")).print(layout, {}, nullptr);
    const QByteArray pdf = printedLabel(QStringLiteral("Zebra-ZD420"), sample.barcode);
    ASSERT_FALSE(pdf.isEmpty()) << "no label with bar code " << sample.barcode.toStdString();
    const QSizeF page = pdfPageSize(pdf);
    EXPECT_NEAR(page.width(), 100, 0.5);
    EXPECT_NEAR(page.height(), 88, 0.5);
    EXPECT_THROW(labels::SpoolerPrinter(QStringLiteral("Printer-Der-Ikke-Findes")).print(layout, {}, nullptr),
                 labels::LabelError);
}

// Qt's printer reads the label back as drawn at 300 dpi before the spooler gets a job.
TEST(QtPrinterPath, LabelWhoseBarcodeDoesNotReadBackStartsNoJob) {
    PrinterSettingsSandbox sandbox;
    labels::LabelReports reports;
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
    const SampleLabel sample = fillSampleLabel(layout, uniqueMaterialNumber());
    layout.setTop(QStringLiteral("BibNavn"), 22.5);
    layout.setHeight(QStringLiteral("BibNavn"), 9);
    const QString queue = QStringLiteral("Zebra-ZD420");
    const int before = jobsEverSent(queue);
    try {
        labels::SpoolerPrinter(queue).print(layout, {}, nullptr);
        ADD_FAILURE() << "printed";
    } catch (const labels::LabelError& e) {
        EXPECT_EQ(e.text(),
                  QStringLiteral("Stregkoden på etiketten TBibLabel kan ikke læses som %1. Etiketten er "
                                 "ikke udskrevet.")
                      .arg(sample.barcode));
    }
    EXPECT_EQ(jobsEverSent(queue), before);
}

} // namespace
