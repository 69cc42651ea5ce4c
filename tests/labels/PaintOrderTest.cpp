#include "labels/layout/LayoutFile.h"
#include "labels/render/LabelOutput.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

constexpr double dpi = 203;

// A line, a short text whose box lies over it, a bar code, and a text box laid over the bar code's
// bars after it, in that design order.
labels::LabelLayout overlappingLayout() {
    const QByteArray json = R"({"class": "TOverlap", "report": "Overlap",
        "page": {"width": 60, "length": 30, "orientation": "portrait"},
        "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}, "printerValue": "EtiketpostPrinter",
        "band": {"name": "DetailBand1", "width": 60, "height": 30},
        "components": [
          {"name": "Linie", "kind": "line", "left": 0, "top": 0, "width": 60, "height": 10, "pen": 2},
          {"name": "Tekst", "kind": "text", "left": 20, "top": 2, "width": 30, "height": 6,
           "font": {"name": "Arial", "size": 9}, "text": "I"},
          {"name": "Stregkode", "kind": "text", "left": 2, "top": 12, "width": 56, "height": 10,
           "font": {"name": "Godex-code39", "size": 15}, "text": "*12345*"},
          {"name": "Dekker", "kind": "text", "left": 0, "top": 14, "width": 60, "height": 2,
           "font": {"name": "Arial", "size": 9}, "text": ""}
        ]})";
    return labels::parseLayout(json, QStringLiteral("overlap"), QString());
}

int px(double mm) {
    return static_cast<int>(mm * dpi / 25.4);
}

bool isBlack(const QImage& image, double xMm, double yMm) {
    return qGray(image.pixel(px(xMm), px(yMm))) < 128;
}

int blackPixelsInRow(const QImage& image, double yMm) {
    int black = 0;
    for (int x = 0; x < image.width(); ++x)
        black += qGray(image.pixel(x, px(yMm))) < 128 ? 1 : 0;
    return black;
}

// Text boxes are white as a whole, not only behind their letters, and components cover each other in
// their design order, bar codes included.
TEST(PaintOrder, TextBoxesAreWholeWhiteBoxesPaintedInDesignOrder) {
    const QImage image = labels::renderLabelImage(overlappingLayout(), dpi);
    ASSERT_FALSE(image.isNull());

    EXPECT_TRUE(isBlack(image, 10, 5)) << "the line beside the text box";
    EXPECT_FALSE(isBlack(image, 45, 5)) << "the line under the text box, away from its letter";
    EXPECT_TRUE(isBlack(image, 55, 5)) << "the line past the text box";

    EXPECT_GT(blackPixelsInRow(image, 12.5), 0) << "the bars above the covering box";
    EXPECT_EQ(blackPixelsInRow(image, 15), 0) << "the bars under the later text box";
}

} // namespace
