/*
 * Renders each layout in allLayouts with sample data and reads the output back: barcodes from a
 * 203 dpi image, page size and texts from a PDF. Both renderings come from the same filled layout,
 * so one sample is the yardstick for both. A separate test ties the names known to LabelReports to
 * allLayouts, so a layout left out of that list fails there instead of going unrendered.
 */
#include "LabelSamples.h"
#include "OutputTools.h"
#include "labels/layout/LabelReports.h"
#include "labels/render/LabelOutput.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

QString oneLine(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

class RenderedLabel : public ::testing::TestWithParam<const char*> {
protected:
    labels::LabelReports reports;
};

TEST(LabelReports, HoldEveryLayoutOfTheStation) {
    labels::LabelReports reports;
    QStringList expected;
    for (const char* name : allLayouts)
        expected << QString::fromLatin1(name);
    // The lists are compared element by element, so classNames() has to return its names in sorted
    // order too.
    expected.sort();
    EXPECT_EQ(reports.classNames(), expected);
}

TEST_P(RenderedLabel, BarcodeReadsBackAt203DpiAndEveryTextPrints) {
    labels::LabelLayout& layout = reports.layout(QString::fromLatin1(GetParam()));
    const SampleLabel sample = fillSampleLabel(layout, QStringLiteral("5032418763"));

    const QImage image = labels::renderLabelImage(layout, 203);
    if (const QString folder = qEnvironmentVariable("ETIKETPOST_LABEL_PREVIEWS"); !folder.isEmpty())
        image.save(QDir(folder).filePath(layout.className() + QStringLiteral(".png")));
    EXPECT_EQ(readBarcodes(image), sample.barcode);

    const QByteArray pdf = renderLabelPdf(layout);
    const QSizeF page = pdfPageSize(pdf);
    EXPECT_NEAR(page.width(), layout.pageSize().width(), 0.4);
    EXPECT_NEAR(page.height(), layout.pageSize().height(), 0.4);
    const QString text = oneLine(pdfText(pdf));
    // Words are looked up one at a time because a text may be wrapped over several lines in the
    // PDF; their order and adjacency are not checked.
    for (const QString& printed : sample.printedTexts)
        for (const QString& word : oneLine(printed).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << " missing from: " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, RenderedLabel, ::testing::ValuesIn(allLayouts),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
