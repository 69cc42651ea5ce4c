/*
 * Checks how a stored printer position becomes a printer name and a bar code font, using fixed
 * printer lists instead of a print system. The first tests call the single steps: preselection in
 * the dialog, reading and storing a position, and deriving the font name. The BeforePrint tests
 * store a position for each kind of label and run runBeforePrint on layouts from LabelReports,
 * which picks the printer and sets the font of Stregkode. A position is an index into the list
 * passed in, so the expected names depend on the order of that list.
 */
#include "labels/print/PrinterChoice.h"
#include "PrinterSettingsSandbox.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/BeforePrint.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

const QString stregkode = QStringLiteral("Stregkode");

// stored is empty when nothing was ever chosen, which is not the same as a stored -1. In selected,
// -1 means that no printer is selected.
struct PreselectionCase {
    const char* situation;
    std::optional<int> stored;
    int printers;
    int selected;
};

TEST(PrinterDialogPreselection, FollowsTheStoredPosition) {
    // A position inside the list is selected as it is. With three printers, 3 equals their number
    // and selects none, while 5 lies above it and falls back to the second, index 1. With nothing
    // stored the second is selected too, but only if there is one.
    const PreselectionCase cases[] = {
        {"first use, three printers: the second", std::nullopt, 3, 1},
        {"first use, one printer: none", std::nullopt, 1, -1},
        {"first use, no printer: none", std::nullopt, 0, -1},
        {"stored first printer", 0, 3, 0},
        {"stored third printer", 2, 3, 2},
        {"stored 5 of three: the second", 5, 3, 1},
        {"stored 3 of three: none", 3, 3, -1},
        {"stored -1: none", -1, 3, -1},
    };
    for (const PreselectionCase& c : cases)
        EXPECT_EQ(labels::preselectedPrinterPosition(c.stored, c.printers), c.selected) << c.situation;
}

TEST(StoredPrinterChoice, MissingOrNonIntegerValueIsNoChoice) {
    PrinterSettingsSandbox sandbox;
    EXPECT_EQ(labels::storedPrinterPosition(QStringLiteral("EtiketpostPrinter")), std::nullopt);
    // Written through QSettings directly, because storePrinterPosition takes only numbers. The
    // temporary object writes the value out when it is destroyed at the end of the statement.
    QSettings(QStringLiteral("VKS"), QStringLiteral("Labelprint"))
        .setValue(QStringLiteral("EtiketpostPrinter"), QStringLiteral("Godex"));
    EXPECT_EQ(labels::storedPrinterPosition(QStringLiteral("EtiketpostPrinter")), std::nullopt);
    // -1 is a stored value like any other and comes back as -1, not as nothing stored.
    ASSERT_TRUE(labels::storePrinterPosition(QStringLiteral("EtiketpostPrinter"), -1));
    EXPECT_EQ(labels::storedPrinterPosition(QStringLiteral("EtiketpostPrinter")), -1);
    // Shows that the values above went into the sandbox's folder and not into the user's own
    // settings.
    EXPECT_TRUE(QDir(sandbox.path()).exists(QStringLiteral("VKS/Labelprint.conf")));
}

TEST(BarcodeFont, IsNamedAfterThePrintersFirstWord) {
    // The part before the first space is put in front of -code39. Without a space that part is
    // empty, so "Godex" and "Godex-G500" give just "-code39", and so does a name that starts with
    // a space.
    const std::pair<const char*, const char*> names[] = {
        {"Godex G500", "Godex-code39"}, {"Zebra ZD420 (kontor)", "Zebra-code39"},
        {"Godex", "-code39"},           {"Godex-G500", "-code39"},
        {" Godex G500", "-code39"},
    };
    for (const auto& [printer, font] : names)
        EXPECT_EQ(labels::barcodeFontFor(QString::fromLatin1(printer)), QString::fromLatin1(font)) << printer;
}

struct RouteCase {
    const char* layout;
    int bibNavnTag;
    const char* printer;
};

class BeforePrint : public ::testing::Test {
protected:
    void SetUp() override {
        // Each value name gets a position of its own, so a layout that reads the wrong one ends up
        // at a different printer. Position 1 is Godex G500 in the list below, 3 is Intermec PC43t.
        const std::pair<const char*, int> stored[] = {
            {"EtiketpostPrinter", 1},
            {"EtiketpostMedAlarmPrinter", 2},
            {"EtiketpostPrinter_rfid_stor", 3},
            {"EtiketpostPrinter_rfid_lille", 0},
            {"EtiketpostPrinter_rfid_lille_uden", 4},
        };
        for (const auto& [value, position] : stored)
            ASSERT_TRUE(labels::storePrinterPosition(QString::fromLatin1(value), position));
    }

    PrinterSettingsSandbox sandbox;
    labels::LabelReports reports;
    // The positions stored in SetUp count from 0 in this order; inserting or moving a name changes
    // the printer expected for every position behind it.
    const QStringList printers{QStringLiteral("Citizen CL-S621"), QStringLiteral("Godex G500"),
                               QStringLiteral("Godex RT700i"), QStringLiteral("Intermec PC43t"),
                               QStringLiteral("Zebra ZD420")};
};

TEST_F(BeforePrint, EachLayoutTakesThePrinterOfItsLabelKind) {
    // Trfid_1_lille is tried with three tags: only 1 moves it to another printer, while 2 is
    // treated like 0.
    const RouteCase routes[] = {
        {"TBibLabel", 0, "Godex G500"},          {"TBibLabel3", 0, "Godex G500"},
        {"TBibLabel11", 0, "Godex G500"},        {"TBiblabel13", 0, "Godex G500"},
        {"TgsLabel", 0, "Godex G500"},           {"TfStdLabel", 0, "Godex G500"},
        {"TBibLabel2", 0, "Godex RT700i"},       {"TBibLabel4", 0, "Godex RT700i"},
        {"Trfid_balk", 0, "Intermec PC43t"},     {"Trfid_zavuzo", 0, "Intermec PC43t"},
        {"Trfid_1_stor", 0, "Intermec PC43t"},   {"Trfid_glos", 0, "Intermec PC43t"},
        {"Trfid_halsnas", 0, "Intermec PC43t"},  {"Trfid_5", 0, "Citizen CL-S621"},
        {"Trfid_1_lille", 0, "Citizen CL-S621"}, {"Trfid_1_lille", 2, "Citizen CL-S621"},
        {"Trfid_1_lille", 1, "Zebra ZD420"},
    };
    for (const RouteCase& route : routes) {
        labels::LabelLayout& layout = reports.layout(QString::fromLatin1(route.layout));
        // Set in every round, also when it is 0, so that a row does not depend on the tag left by
        // the row before it.
        if (layout.hasComponent(QStringLiteral("BibNavn")))
            layout.setTag(QStringLiteral("BibNavn"), route.bibNavnTag);
        // The default printer passed here is also the one for TBibLabel2 and TBibLabel4. In the
        // other rows, falling back to it by mistake gives a wrong name.
        const labels::PrinterChoice choice =
            labels::runBeforePrint(layout, printers, QStringLiteral("Godex RT700i"));
        const QString expected = QString::fromLatin1(route.printer);
        EXPECT_EQ(choice.printerName, expected) << route.layout << " tag " << route.bibNavnTag;
        EXPECT_EQ(layout.fontOf(layout.component(stregkode)).family(), labels::barcodeFontFor(expected))
            << route.layout;
    }
}

TEST_F(BeforePrint, ChangesOnlyTheFontNameOfTheBarcode) {
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
    // Size and text are set to known values first, so that the checks below can tell whether the
    // change of font name left them alone.
    layout.setFontSize(stregkode, 25);
    layout.setText(stregkode, QStringLiteral("5032418763"));
    labels::runBeforePrint(layout, printers, QString());
    const QFont font = layout.fontOf(layout.component(stregkode));
    EXPECT_EQ(font.family(), QStringLiteral("Godex-code39"));
    EXPECT_EQ(font.pointSizeF(), 25);
    EXPECT_EQ(layout.component(stregkode).text, QStringLiteral("5032418763"));
}

TEST_F(BeforePrint, NothingStoredMeansTheDefaultPrinter) {
    // Takes away the position stored in SetUp; the other four stay, and none of them may be used
    // in its place.
    QSettings(QStringLiteral("VKS"), QStringLiteral("Labelprint"))
        .remove(QStringLiteral("EtiketpostPrinter"));
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
    const labels::PrinterChoice choice =
        labels::runBeforePrint(layout, printers, QStringLiteral("Zebra ZD420"));
    // -1 says that no position was stored, while the name is already filled in with the default
    // printer.
    EXPECT_EQ(choice.index, -1);
    EXPECT_EQ(choice.printerName, QStringLiteral("Zebra ZD420"));
    EXPECT_EQ(layout.fontOf(layout.component(stregkode)).family(), QStringLiteral("Zebra-code39"));
}

TEST_F(BeforePrint, PositionBeyondTheListNamesNoPrinterAndKeepsTheFont) {
    // Five printers have the positions 0 to 4, so 5 is the first one past the end.
    ASSERT_TRUE(labels::storePrinterPosition(QStringLiteral("EtiketpostPrinter"), 5));
    labels::LabelLayout& layout = reports.layout(QStringLiteral("TBibLabel"));
    const labels::PrinterChoice choice =
        labels::runBeforePrint(layout, printers, QStringLiteral("Zebra ZD420"));
    // The stored position is handed on unchanged with an empty name, and the default printer does
    // not step in. The default is a Zebra here so that this shows: had it been used, the font
    // would be Zebra-code39 and not the Godex-code39 the layout came with.
    EXPECT_EQ(choice.index, 5);
    EXPECT_TRUE(choice.printerName.isEmpty());
    EXPECT_EQ(layout.fontOf(layout.component(stregkode)).family(), QStringLiteral("Godex-code39"));
}

} // namespace
