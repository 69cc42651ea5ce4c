/*
 * Checks the data behind the label layouts without printing anything: logo pictures, the font a
 * component ends up with, and the refusal of unknown names and malformed layout files. The first
 * three tests fetch layouts by class name from a LabelReports of their own and read or change
 * components through the reference it hands out. The last one goes straight to parseLayout with a
 * small layout text and damages one spot of it at a time.
 */
#include "labels/layout/LabelError.h"
#include "labels/layout/LabelReports.h"
#include "labels/layout/LayoutFile.h"

#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// One logo as designed: its exact size in pixels, and the number of colours its colour table may
// hold at most.
struct LogoCase {
    const char* layout;
    const char* component;
    QSize pixels;
    int colours;
};

TEST(LayoutData, LogosHaveTheirDesignedSizeAndColourDepth) {
    labels::LabelReports reports;
    const LogoCase logos[] = {
        {"TBibLabel", "DorirLogo", {67, 84}, 256}, {"TBibLabel3", "Logo", {28, 37}, 2},
        {"TBibLabel6", "Logo", {230, 74}, 2},      {"TBibLabel10", "QRImage1", {95, 101}, 2},
        {"Trfid_zavuzo", "Logo", {230, 74}, 2},    {"Trfid_halsnas", "Logo", {28, 37}, 2},
    };
    for (const LogoCase& logo : logos) {
        const QImage& picture = reports.layout(QString::fromLatin1(logo.layout))
                                    .component(QString::fromLatin1(logo.component))
                                    .picture;
        EXPECT_EQ(picture.size(), logo.pixels) << logo.layout;
        // Two colours mean one bit per pixel and any other number eight, so DorirLogo with its 256
        // must be 8 deep and the others 1.
        EXPECT_EQ(picture.depth(), logo.colours == 2 ? 1 : 8) << logo.layout;
        EXPECT_LE(picture.colorCount(), logo.colours) << logo.layout;
    }
    // The component is there but carries no picture, unlike the one of the same name on
    // TBibLabel10.
    EXPECT_TRUE(
        reports.layout(QStringLiteral("TBibLabel9")).component(QStringLiteral("QRImage1")).picture.isNull());
}

TEST(LayoutData, ComponentsWithoutAFontOfTheirOwnFollowTheBand) {
    labels::LabelReports reports;
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel5"));
    layout.setBandBold(true);
    EXPECT_TRUE(layout.fontOf(layout.component(QStringLiteral("Materialenr"))).bold());
    EXPECT_TRUE(layout.fontOf(layout.component(QStringLiteral("TopRight"))).bold());
    EXPECT_FALSE(layout.fontOf(layout.component(QStringLiteral("Bibliografisk"))).bold());

    // A change to a component's font gives it a font of its own, which the band no longer changes.
    layout.setFontSize(QStringLiteral("Materialenr"), 8);
    // The size was changed while the band was bold, so the component's own font took the bold
    // over. Only with the band back to normal can the test tell an own font from one that still
    // follows the band.
    layout.setBandBold(false);
    const QFont own = layout.fontOf(layout.component(QStringLiteral("Materialenr")));
    EXPECT_TRUE(own.bold());
    EXPECT_EQ(own.pointSizeF(), 8);
}

TEST(LayoutData, UnknownComponentNameIsAnError) {
    labels::LabelReports reports;
    EXPECT_THROW(reports.layout(QStringLiteral("TBibLabel")).setText(QStringLiteral("Skole"), QString()),
                 labels::LabelError);
    // The layout names go from TBibLabel11 to TBiblabel13, so this one looks plausible but belongs
    // to no layout.
    EXPECT_THROW(reports.layout(QStringLiteral("TBibLabel12")), labels::LabelError);
}

TEST(LayoutData, FileThatDescribesNoLayoutIsRefusedByName) {
    const QByteArray good = R"({"class": "T", "report": "R",
        "page": {"width": 70, "length": 40, "orientation": "portrait"},
        "margins": {"top": 2, "bottom": 2, "left": 2, "right": 2}, "printerValue": "EtiketpostPrinter",
        "band": {"name": "DetailBand1", "width": 66, "height": 36},
        "components": [{"name": "Faust", "kind": "text", "left": 0, "top": 0, "width": 9, "height": 4.5}]})";
    // The undamaged text has to parse first; otherwise the cases below could be refused for a
    // mistake in the text they share.
    EXPECT_NO_THROW(labels::parseLayout(good, QStringLiteral("good.json"), QString()));
    struct Fault {
        const char* what;
        const char* designed; // the part of the good file that the fault replaces; none: the whole file
        const char* faulty;
    };
    // The tag rule names BibNavn while the only component is Faust, so the rule has nothing to
    // read its tag from.
    const Fault faults[] = {
        {"not JSON", nullptr, "{"},
        {"unknown key", R"("report": "R",)", R"("report": "R", "colour": 1,)"},
        {"unknown kind", R"("kind": "text")", R"("kind": "barcode")"},
        {"unknown orientation", R"("orientation": "portrait")", R"("orientation": "sideways")"},
        {"missing picture", R"("kind": "text")", R"("kind": "picture", "picture": "logos/none.png")"},
        {"tag rule on a missing component", R"("printerValue": "EtiketpostPrinter",)",
         R"("printerValue": "EtiketpostPrinter", "printerValueByTag": {"component": "BibNavn", "tag": 1,
            "printerValue": "EtiketpostPrinter_rfid_lille_uden"},)"},
    };
    for (const Fault& fault : faults) {
        // The replacement works on a copy, since every case starts again from the good text. If
        // the good text is edited so that a designed part no longer occurs in it, nothing is
        // replaced, the file parses and the case is reported as accepted.
        const QByteArray json = fault.designed ? QByteArray(good).replace(fault.designed, fault.faulty)
                                               : QByteArray(fault.faulty);
        try {
            labels::parseLayout(json, QStringLiteral("bad.json"), QStringLiteral(":/labels"));
            ADD_FAILURE() << fault.what << ": accepted";
        } catch (const labels::LabelError& e) {
            // The message has to name the file, so that the reader knows which layout file to look
            // at.
            EXPECT_TRUE(e.text().contains(QStringLiteral("bad.json"))) << fault.what;
        }
    }
}

} // namespace
