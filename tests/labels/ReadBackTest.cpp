#include "LabelSamples.h"
#include "OutputTools.h"
#include "labels/layout/LabelError.h"
#include "labels/layout/LabelReports.h"
#include "labels/render/BarcodeGeometry.h"
#include "labels/render/BarcodeReadBack.h"
#include "labels/render/LabelOutput.h"

#include <QPainter>
#include <QTransform>
#include <gtest/gtest.h>

using namespace etiketpost;

// Every label is read back before it leaves, in the form it leaves in: the dots of a label printer at 203
// or 300 dpi, or, for a queue that takes PDF, the label drawn at 300 dpi.

namespace {

const QString materialNumber = QStringLiteral("5032418763");

enum class Form { Raster203, Raster300, Pdf };
const Form everyForm[] = {Form::Raster203, Form::Raster300, Form::Pdf};

const char* nameOf(Form form) {
    switch (form) {
    case Form::Raster203:
        return "203 dpi raster";
    case Form::Raster300:
        return "300 dpi raster";
    case Form::Pdf:
        return "PDF drawn at 300 dpi";
    }
    return "";
}

// The read-back's refusal of the label in that form; empty when the label may leave.
QString refusal(const std::function<void()>& check) {
    try {
        check();
    } catch (const labels::LabelError& e) {
        return e.text();
    }
    return {};
}

QString refusal(const labels::LabelLayout& layout, Form form) {
    return refusal([&] {
        switch (form) {
        case Form::Raster203:
            labels::checkPrinterRasterReadsBack(layout, labels::renderPrinterRaster(layout, 203), 203);
            break;
        case Form::Raster300:
            labels::checkPrinterRasterReadsBack(layout, labels::renderPrinterRaster(layout, 300), 300);
            break;
        case Form::Pdf:
            labels::checkDrawnLabelReadsBack(layout);
            break;
        }
    });
}

bool turnedForThePrinter(const labels::LabelLayout& layout) {
    return layout.printerPageLayout().orientation() == QPageLayout::Landscape;
}

QString unreadable(const QString& layout, const QString& number) {
    return QStringLiteral("Stregkoden på etiketten %1 kan ikke læses som %2. Etiketten er ikke udskrevet.")
        .arg(layout, number);
}

class EveryLayout : public ::testing::TestWithParam<const char*> {
protected:
    labels::LabelReports reports;
};

TEST_P(EveryLayout, ReadsBackAsItsNumberInEveryFormItLeavesIn) {
    labels::LabelLayout& layout = reports.layout(QString::fromLatin1(GetParam()));
    fillSampleLabel(layout, materialNumber);
    for (const Form form : everyForm)
        EXPECT_EQ(refusal(layout, form), QString()) << nameOf(form);
}

// The station's decoder and zbarimg read the same value from the printer's dots.
TEST_P(EveryLayout, TheStationReadsWhatZbarimgReads) {
    labels::LabelLayout& layout = reports.layout(QString::fromLatin1(GetParam()));
    const SampleLabel sample = fillSampleLabel(layout, materialNumber);
    for (const int dpi : {203, 300}) {
        const QImage dots = labels::renderPrinterRaster(layout, dpi);
        EXPECT_EQ(readBarcodes(dots), sample.barcode) << dpi;
        EXPECT_EQ(labels::readCode39(dots, dots.rect(), !turnedForThePrinter(layout)),
                  QStringList{sample.barcode})
            << dpi;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, EveryLayout, ::testing::ValuesIn(allLayouts),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Another component of the layout laid over the bars, as overlapping boxes do: painted after the bar code,
// its white box hides them.
struct Cover {
    const char* layout;
    const char* component;
    double top;
    double height;
    double fontPoints; // 0: as designed
};

class CoveredBars : public ::testing::TestWithParam<Cover> {
protected:
    labels::LabelReports reports;
};

TEST_P(CoveredBars, AreRefusedInEveryForm) {
    const Cover& c = GetParam();
    labels::LabelLayout& layout = reports.layout(QString::fromLatin1(c.layout));
    const SampleLabel sample = fillSampleLabel(layout, materialNumber);
    const QString cover = QString::fromLatin1(c.component);
    layout.setTop(cover, c.top);
    layout.setHeight(cover, c.height);
    if (c.fontPoints > 0)
        layout.setFontSize(cover, c.fontPoints);

    EXPECT_NE(readBarcodes(labels::renderPrinterRaster(layout, 203)), sample.barcode) << "zbarimg agrees";
    for (const Form form : everyForm) {
        const QString message = refusal(layout, form);
        EXPECT_TRUE(message.startsWith(unreadable(layout.className(), sample.barcode)
                                           .chopped(QStringLiteral(". Etiketten er ikke udskrevet.").size())))
            << nameOf(form) << ": " << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral(" Etiketten er ikke udskrevet."))) << nameOf(form);
    }
}

const Cover covers[] = {
    {"TBibLabel", "BibNavn", 22.5, 5, 0},
    {"TfStdLabel", "Faust", 23.5, 9, 0},   // the spine label
    {"Trfid_glos", "pos1", 44.7, 4.5, 36}, // turned a quarter for the printer
    {"TBibLabel2", "pos3", 29.9, 4.5, 36}, // turned, a right-aligned auto-size box
};

INSTANTIATE_TEST_SUITE_P(LaidOver, CoveredBars, ::testing::ValuesIn(covers),
                         [](const ::testing::TestParamInfo<Cover>& info) {
                             return std::string(info.param.layout) + "_" + info.param.component;
                         });

// A box painted over part of the bars in the printer's dots themselves.
struct Paint {
    const char* layout;
    int dpi;
    Qt::GlobalColor colour;
    double from; // the part of the symbol's width painted over, from its left edge
    double to;
};

class PaintedBars : public ::testing::TestWithParam<Paint> {
protected:
    labels::LabelReports reports;
};

TEST_P(PaintedBars, AreRefused) {
    const Paint& p = GetParam();
    labels::LabelLayout& layout = reports.layout(QString::fromLatin1(p.layout));
    const SampleLabel sample = fillSampleLabel(layout, materialNumber);
    const bool turned = turnedForThePrinter(layout);

    // Painted on the page as laid out, then turned as the printer gets it.
    QImage dots = labels::renderPrinterRaster(layout, p.dpi).convertToFormat(QImage::Format_RGB32);
    if (turned)
        dots = dots.transformed(QTransform().rotate(90));
    const QRectF symbol = labels::placeBarcodes(layout, p.dpi)
                              .front()
                              .placement.symbol.translated(layout.margins().left, layout.margins().top);
    const double pxPerMm = p.dpi / 25.4;
    {
        QPainter painter(&dots);
        painter.fillRect(QRectF((symbol.left() + p.from * symbol.width()) * pxPerMm, symbol.top() * pxPerMm,
                                (p.to - p.from) * symbol.width() * pxPerMm, symbol.height() * pxPerMm),
                         p.colour);
    }
    if (turned)
        dots = dots.transformed(QTransform().rotate(-90));

    EXPECT_NE(readBarcodes(dots), sample.barcode) << "zbarimg agrees";
    const QString message = refusal([&] { labels::checkPrinterRasterReadsBack(layout, dots, p.dpi); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Stregkoden på etiketten %1 kan ikke læses som %2")
                                       .arg(layout.className(), sample.barcode)))
        << message.toStdString();
}

const Paint paints[] = {
    {"TBibLabel", 203, Qt::white, 0, 0.3},  {"TBibLabel", 300, Qt::black, 0.4, 0.6},
    {"TBibLabel", 203, Qt::white, 0, 1},    {"TfStdLabel", 203, Qt::black, 0.7, 1},
    {"Trfid_glos", 203, Qt::white, 0, 0.3}, {"Trfid_glos", 300, Qt::black, 0.4, 0.6},
    {"TBibLabel2", 300, Qt::white, 0.8, 1},
};

INSTANTIATE_TEST_SUITE_P(InTheDots, PaintedBars, ::testing::ValuesIn(paints),
                         [](const ::testing::TestParamInfo<Paint>& info) {
                             return std::string(info.param.layout) + "_" + std::to_string(info.param.dpi) +
                                    "dpi_" + std::to_string(info.index);
                         });

class ReadBackRefuses : public ::testing::Test {
protected:
    labels::LabelReports reports;
    labels::LabelLayout& standard = reports.layout(QStringLiteral("TBibLabel"));
    const QString stregkode = QStringLiteral("Stregkode");
};

TEST_F(ReadBackRefuses, AValueCode39CannotCarryWithTheCharacterItLacks) {
    const struct {
        const char* value;
        const char* lacking;
    } cases[] = {{"Bjørn_1", "ø"}, {"50324_18763", "_"}, {"5032*418763", "*"}};
    for (const auto& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        standard.setText(stregkode, value);
        for (const Form form : everyForm)
            EXPECT_EQ(
                refusal(standard, form),
                QStringLiteral("Stregkoden på etiketten TBibLabel kan ikke læses som %1: Code 39 har ikke "
                               "tegnet \"%2\". Etiketten er ikke udskrevet.")
                    .arg(value, QString::fromUtf8(c.lacking)))
                << c.value << ", " << nameOf(form);
    }
}

TEST_F(ReadBackRefuses, DotsThatCarryAnotherNumber) {
    standard.setText(stregkode, materialNumber);
    const QImage dots = labels::renderPrinterRaster(standard, 203);
    standard.setText(stregkode, QStringLiteral("5032418771"));
    EXPECT_EQ(refusal([&] { labels::checkPrinterRasterReadsBack(standard, dots, 203); }),
              QStringLiteral("Stregkoden på etiketten TBibLabel kan ikke læses som 5032418771: den læses som "
                             "5032418763. Etiketten er ikke udskrevet."));
}

TEST_F(ReadBackRefuses, NothingWhenTheLabelHasNoBarcode) {
    labels::LabelLayout& spine = reports.layout(QStringLiteral("TfStdLabel"));
    fillSampleLabel(spine, materialNumber);
    spine.setText(stregkode, QString()); // "Stregkode på label" off
    for (const Form form : everyForm)
        EXPECT_EQ(refusal(spine, form), QString()) << nameOf(form);
    standard.setText(stregkode, materialNumber);
    standard.setVisible(stregkode, false);
    for (const Form form : everyForm)
        EXPECT_EQ(refusal(standard, form), QString()) << nameOf(form);
}

TEST_F(ReadBackRefuses, DotsOfALandscapeLabelLeftUnturnedAreRefused) {
    // The read-back looks only at the bar code's box: dots of a landscape label left unturned miss it.
    labels::LabelLayout& landscape = reports.layout(QStringLiteral("Trfid_glos"));
    fillSampleLabel(landscape, materialNumber);
    const QImage unturned = labels::renderLabelImage(landscape, 203);
    EXPECT_FALSE(refusal([&] { labels::checkPrinterRasterReadsBack(landscape, unturned, 203); }).isEmpty());
}

} // namespace
