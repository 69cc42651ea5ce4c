/*
 * Renders a one-component layout to PDF and checks where its words end up, one table row per rule
 * of text placement. Each GeometryCase supplies the component's flags, height and caption;
 * renderedWords turns them into a map from word to rectangle, and the case's own check inspects
 * that map. Positions are in millimetres relative to the band, so they compare directly with the
 * box edges below.
 */
#include "OutputTools.h"
#include "labels/layout/LayoutFile.h"
#include "labels/render/LabelOutput.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// One text box at left 10, top 2 of the band, 30 mm wide, on a page whose band starts at 5, 5.
constexpr double boxLeft = 10;
// Left 10 plus the width of 30 in the JSON of renderedWords; the constants and that JSON must
// change together.
constexpr double boxRight = 40;
constexpr double boxTop = 2;
constexpr double tolerance = 0.35;
const QString sixWords = QStringLiteral("Alfa Beta Gamma Delta Epsilon Zeta");

using Words = QMap<QString, QRectF>;

struct GeometryCase {
    const char* rule;
    const char* flags; // JSON members of the component besides name, kind, box and font
    double height;
    QString caption;
    std::function<void(const Words&)> check;
};

// Gives one top per printed line, from the top of the page down. Words whose tops differ by less
// than 1 mm count as the same line, which is well below the line height of 3.94 mm for Arial 10.
// The map runs in alphabetical order of the words, not in page order, hence the sort.
QList<double> lineTops(const Words& words) {
    QList<double> tops;
    for (const QRectF& box : words)
        if (std::none_of(tops.begin(), tops.end(), [&](double top) { return std::abs(top - box.top()) < 1; }))
            tops << box.top();
    std::sort(tops.begin(), tops.end());
    return tops;
}

// Builds the layout, fills in the caption and reads the PDF's words back. The map is keyed by the
// word itself, so a caption that repeats a word would keep just one of its rectangles; captions
// here use distinct words.
Words renderedWords(const GeometryCase& c) {
    // The flags become the last members of the component object, so they must hold at least one
    // member and no trailing comma.
    const QString json = QStringLiteral(R"({"class": "TGeometry", "report": "Geometry",
        "page": {"width": 80, "length": 40, "orientation": "portrait"},
        "margins": {"top": 5, "bottom": 0, "left": 5, "right": 0}, "printerValue": "EtiketpostPrinter",
        "band": {"name": "DetailBand1", "width": 75, "height": 35},
        "components": [{"name": "Tekst", "kind": "text", "left": 10, "top": 2, "width": 30, "height": %1, %2}]})")
                             .arg(c.height)
                             .arg(QString::fromLatin1(c.flags));
    labels::LabelLayout layout = labels::parseLayout(json.toUtf8(), QStringLiteral("geometry"), QString());
    layout.setText(QStringLiteral("Tekst"), c.caption);
    Words words;
    // Moves page coordinates to band coordinates by taking off the margins: a word at 15 mm from
    // the page's left edge is at 10 in the band.
    for (const PdfWord& word : pdfWords(renderLabelPdf(layout)))
        words.insert(word.text, word.box.translated(-5, -5));
    return words;
}

// The checks read a const QMap, whose operator[] gives an empty rectangle at 0, 0 for an absent
// word. A word that did not print therefore shows up as an odd position and not as a lookup error.
const GeometryCase geometryCases[] = {
    {"auto-size keeps the left edge", R"("alignment": "left", "autoSize": true)", 4.5,
     QStringLiteral("Alfa Beta"), [](const Words& w) { EXPECT_NEAR(w["Alfa"].left(), boxLeft, tolerance); }},
    {"auto-size keeps the right edge", R"("alignment": "right", "autoSize": true)", 4.5,
     QStringLiteral("Alfa Beta"),
     [](const Words& w) { EXPECT_NEAR(w["Beta"].right(), boxRight, tolerance); }},
    {"auto-size keeps the centre and does not wrap", R"("alignment": "centre", "autoSize": true)", 4.5,
     sixWords,
     [](const Words& w) {
         // The middle between the first word's left edge and the last word's right edge has to be
         // (10 + 40) / 2 = 25. The next check shows that the line really is wider than the box, as
         // it starts left of 10.
         EXPECT_NEAR((w["Alfa"].left() + w["Zeta"].right()) / 2, (boxLeft + boxRight) / 2, tolerance);
         EXPECT_LT(w["Alfa"].left(), boxLeft);
         EXPECT_EQ(lineTops(w).size(), 1);
     }},
    {"auto-size right-aligns every line of a CR caption", R"("alignment": "right", "autoSize": true)", 4.5,
     QStringLiteral("Alfa\rBetagamma"),
     [](const Words& w) {
         EXPECT_NEAR(w["Alfa"].right(), boxRight, tolerance);
         EXPECT_NEAR(w["Betagamma"].right(), boxRight, tolerance);
         // One line of Arial 10 is 3.94 mm, so more than 3 mm lower means a new line.
         EXPECT_GT(w["Betagamma"].top(), w["Alfa"].top() + 3);
     }},
    {"a box wraps at word boundaries inside its width", R"("alignment": "left")", 20, sixWords,
     [](const Words& w) {
         // The later checks mean little if words are missing, so this one ends the check at once.
         ASSERT_EQ(w.size(), 6);
         EXPECT_GE(lineTops(w).size(), 2);
         EXPECT_NEAR(w["Alfa"].left(), boxLeft, tolerance);
         EXPECT_NEAR(w["Alfa"].top(), boxTop, 0.6);
         for (const QRectF& box : w)
             EXPECT_LE(box.right(), boxRight + tolerance);
     }},
    {"a right-aligned box wraps with every line at the right edge", R"("alignment": "right")", 20, sixWords,
     [](const Words& w) {
         // Only the last word of a line reaches the right edge, so each line is measured by the
         // largest right edge among its words.
         for (double top : lineTops(w)) {
             double right = 0;
             for (const QRectF& box : w)
                 if (std::abs(box.top() - top) < 1)
                     right = std::max(right, box.right());
             EXPECT_NEAR(right, boxRight, tolerance);
         }
     }},
    {"a no-wrap box keeps one line", R"("alignment": "left", "noWrap": true)", 20, sixWords,
     [](const Words& w) { EXPECT_EQ(lineTops(w).size(), 1); }},
    {"a box prints only the whole lines that fit", R"("alignment": "left")", 4.5, sixWords,
     [](const Words& w) {
         // A height of 4.5 mm holds one line of 3.94 mm but not two, which need 7.88 mm. The first
         // word is on the line that fits; the last one has wrapped to a line that does not.
         EXPECT_TRUE(w.contains("Alfa"));
         EXPECT_FALSE(w.contains("Zeta"));
     }},
    {"a centred box centres its text", R"("alignment": "centre")", 4.5, QStringLiteral("Alfa"),
     [](const Words& w) { EXPECT_NEAR(w["Alfa"].center().x(), (boxLeft + boxRight) / 2, tolerance); }},
    {"a CR starts a new line at the left edge", R"("alignment": "left")", 10, QStringLiteral("Alfa\rBeta"),
     [](const Words& w) {
         EXPECT_NEAR(w["Beta"].left(), boxLeft, tolerance);
         EXPECT_NEAR(w["Beta"].top() - w["Alfa"].top(), 3.94, 0.3); // one line of Arial 10
     }},
    {"line feeds are ignored", R"("alignment": "left")", 10, QStringLiteral("Alfa\nBeta"),
     [](const Words& w) { EXPECT_EQ(w.keys(), QStringList{"AlfaBeta"}); }},
    {"CR LF is one line break", R"("alignment": "left")", 10, QStringLiteral("Alfa\r\nBeta"),
     [](const Words& w) {
         EXPECT_NEAR(w["Beta"].left(), boxLeft, tolerance);
         EXPECT_EQ(lineTops(w).size(), 2);
     }},
};

// GoogleTest finds this overload through the argument's type and uses it to show the parameter;
// without it, it would print the raw bytes of the struct.
void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.rule;
}

class TextGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(TextGeometry, RenderedPositionsFollowTheRule) {
    const Words words = renderedWords(GetParam());
    SCOPED_TRACE(GetParam().rule);
    GetParam().check(words);
}

INSTANTIATE_TEST_SUITE_P(TextBoxes, TextGeometry, ::testing::ValuesIn(geometryCases),
                         [](const ::testing::TestParamInfo<GeometryCase>& info) {
                             // Test names may not contain blanks or hyphens, so each run of
                             // characters other than letters becomes one underscore: "auto-size
                             // keeps the left edge" gives auto_size_keeps_the_left_edge. Digits go
                             // as well, so two rules that differ only in a number would clash.
                             return QString::fromLatin1(info.param.rule)
                                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z]+")),
                                          QStringLiteral("_"))
                                 .toStdString();
                         });

} // namespace
