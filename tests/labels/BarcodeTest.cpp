/*
 * Renders the standard label at 203 dpi and reads the bar code back from the image, so the drawn
 * symbol is tested and not just the text handed in. Tests set the text of Stregkode before
 * rendering, except the one that prints the design text. Values that cannot be drawn must end in a
 * LabelError.
 */
#include "OutputTools.h"
#include "labels/layout/LabelError.h"
#include "labels/layout/LabelReports.h"
#include "labels/render/LabelOutput.h"

#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

class Barcode : public ::testing::Test {
protected:
    labels::LabelReports reports;
    // Refers into reports, which therefore has to be declared first: members are built in this
    // order and destroyed in reverse.
    labels::LabelLayout& standard = reports.layout(QStringLiteral("TBibLabel"));
    const QString stregkode = QStringLiteral("Stregkode");
};

TEST_F(Barcode, DesignTextPrintsItsValueWithoutTheAsterisks) {
    // Asterisks are the start and stop characters of Code 39 and not part of the value.
    EXPECT_EQ(readBarcodes(labels::renderLabelImage(standard, 203)), QStringLiteral("0123456789"));
}

TEST_F(Barcode, ReadsBackAtEveryFontSizeTheEngineUses) {
    for (const double points : {15.0, 20.0, 25.0, 28.0, 30.0}) {
        standard.setFontSize(stregkode, points);
        standard.setText(stregkode, QStringLiteral("5032418763"));
        EXPECT_EQ(readBarcodes(labels::renderLabelImage(standard, 203)), QStringLiteral("5032418763"))
            << points;
    }
}

TEST_F(Barcode, EmptyValuePrintsTheLabelWithoutSymbol) {
    standard.setText(stregkode, QString());
    EXPECT_EQ(readBarcodes(labels::renderLabelImage(standard, 203)), QString());
}

TEST_F(Barcode, ValueCode39CannotCarryIsRefusedWithItsText) {
    // Code 39 has no lower-case letters, no ø and no underscore.
    standard.setText(stregkode, QStringLiteral("Bjørn_1"));
    try {
        labels::renderLabelImage(standard, 203);
        FAIL() << "no error";
    } catch (const labels::LabelError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Bjørn_1"))) << e.what();
    }
}

TEST_F(Barcode, ValueTooLongForItsBoxIsRefused) {
    // With start and stop characters, 40 digits make 42 characters, or 419 bars and spaces.
    standard.setText(stregkode, QString(40, QLatin1Char('7')));
    EXPECT_THROW(labels::renderLabelImage(standard, 203), labels::LabelError);
}

} // namespace
