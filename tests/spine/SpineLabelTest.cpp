/*
 * Puts spine jobs into the order database, runs them with label printing switched on and examines
 * the labels that result. Most tests go through SpineOutputRig, whose print target keeps each
 * layout so that its component texts, its image or its PDF can be read afterwards. One test fills
 * a layout directly, without a run, and the last one swaps the capturing target for the system's
 * printer queue and finds its label again by bar code.
 */
#include "spine/SpineLabel.h"
#include "OutputTools.h"
#include "PrinterSettingsSandbox.h"
#include "SpineOutputRig.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace etiketpost;

// Spine labels on the standard label report: what each component shows, how many labels go out, and
// a label read back from the real print system.

namespace {

// Lines within a component's text are parted by a lone CR, so the expected texts are joined with
// it.
const QChar CR(13);

QString textOf(const labels::LabelLayout& layout, const char* component) {
    return layout.component(QString::fromLatin1(component)).text;
}

TEST(SpineLabel, ComponentsFollowTheCheckBoxes) {
    SpineOutputRig rig({QStringLiteral("plotter-jobs.sql")});
    // Only job 5 stays; its three copies are the three labels that each run below has to give.
    rig.db.sql(QStringLiteral("DELETE FROM plotryg WHERE id <> 5"));
    const struct {
        spine::SpinePrintPlotOptions options;
        const char* uge;
        const char* stregkode;
        const char* faust;
        const char* dbfUge;
        const char* ex;
    } cases[] = {
        {{.printLabels = true}, "QX 12/26", "29573105", "2 957 310 5", "2651", ""},
        {{.printLabels = true,
          .weekNumberOnLabel = false,
          .barcodeOnLabel = false,
          .dbfWeekOnLabel = false,
          .exOnLabel = true},
         "",
         "",
         "",
         "",
         "Ex."},
    };
    for (const auto& c : cases) {
        // The target adds to its list on every print, so without this the second run would end
        // with six labels.
        rig.printed.printed.clear();
        rig.run({c.options});
        ASSERT_EQ(rig.printed.printed.size(), 3u);
        const labels::LabelLayout& label = rig.printed.last();
        EXPECT_EQ(label.className(), QStringLiteral("TfStdLabel"));
        EXPECT_EQ(textOf(label, "Uge"), QString::fromLatin1(c.uge));
        EXPECT_EQ(textOf(label, "Stregkode"), QString::fromLatin1(c.stregkode));
        // The same number as the bar code, spaced in groups of 1, 3, 3 and 1 digits;
        // barcodeOnLabel = false empties both components.
        EXPECT_EQ(textOf(label, "Faust"), QString::fromLatin1(c.faust));
        EXPECT_EQ(textOf(label, "DBFUge"), QString::fromLatin1(c.dbfUge));
        EXPECT_EQ(textOf(label, "Ex"), QString::fromLatin1(c.ex));
        // The label lines and the shelf mark have no check box here, so both cases expect the same
        // text.
        EXPECT_EQ(textOf(label, "Bibliografisk"),
                  QStringLiteral("Holm, Anna") + CR + QStringLiteral("Havets bog"));
        EXPECT_EQ(textOf(label, "Signatur"), QStringLiteral("  86.1 Ørsted Hansen_ _ "));
    }
}

TEST(SpineLabel, EveryCopyIsAPrintJobOfItsOwn) {
    SpineOutputRig rig({QStringLiteral("plotter-jobs.sql")});
    QStringList printedFausts;
    rig.printed.onPrint = [&](const labels::LabelLayout& label) {
        printedFausts << textOf(label, "Stregkode");
    };

    const spine::SpinePrintPlotResult result = rig.run({.sendToPlotter = false, .printLabels = true});

    // The jobs ask for 1 + 3 + 2 + 1 = 7 copies, and the copies of one job come out in a row
    // before the next job starts.
    EXPECT_EQ(result.labelsPrinted, 7);
    EXPECT_EQ(printedFausts, (QStringList{"12345678", "29573105", "29573105", "29573105", "27182818",
                                          "27182818", "31415926"}));
}

TEST(SpineLabel, LineBreaksOfEveryKindPrintAsLines) {
    const QString lines[] = {QStringLiteral("a\r\nb\r\nc"), QStringLiteral("a\rb\rc"),
                             QStringLiteral("a\nb\r\nc")};
    labels::LabelReports reports;
    labels::LabelLayout& layout = reports.layout(QString::fromLatin1(spine::spineLabelClass));
    for (const QString& text : lines) {
        spine::SpineJob job;
        job.labeltekst = text;
        job.signatur = text;
        spine::fillSpineLabel(layout, job, {}, QDate(2026, 12, 1), QString());
        // CR LF counts as one break: a, CR LF, b gives two lines and not three with an empty one
        // between them. Mixed kinds within one text come out alike.
        const QString expected = QStringLiteral("a") + CR + QStringLiteral("b") + CR + QStringLiteral("c");
        EXPECT_EQ(textOf(layout, "Bibliografisk"), expected);
        EXPECT_EQ(textOf(layout, "Signatur"), expected);
    }
}

// The label's texts as the station draws them for the printer, read with pdftotext: the PDF that the
// test print system makes holds its glyphs with codes that pdftotext cannot map back to letters.
TEST(SpineLabel, TheLabelShowsTheMonthTheLabelLinesAndTheShelfMark) {
    SpineOutputRig rig;
    // The label text mixes CR LF and a lone CR on purpose, so that drawing has to part all three
    // lines.
    rig.db.sql(QStringLiteral("INSERT INTO plotryg (antal, faust, signatur, rygtekst, labeltekst) VALUES "
                              "(1, '12345678', '99.4 Holm', 'Havets bog', "
                              "CONCAT('Holm, Anna', CHAR(13), CHAR(10), 'Havets bog', CHAR(13), 'Roman'))"));

    ASSERT_EQ(rig.run({.sendToPlotter = false, .printLabels = true}).labelsPrinted, 1);

    EXPECT_EQ(readBarcodes(rig.printed.lastImage()), QStringLiteral("12345678"));
    const QStringList text = pdfText(rig.printed.lastPdf()).split(u'\n');
    // The list is searched for whole lines, so each text must stand on a line of its own in the
    // PDF.
    for (const char* line : {"QX 12/26", "1 234 567 8", "Holm, Anna", "Havets bog", "Roman", "99.4 Holm"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line)))
            << line << " not in " << text.join(u'|').toStdString();
}

// The label through the print system that scripts/test starts, its bar code read back with zbarimg.
TEST(SpineLabel, ASpineLabelComesOutOfThePrintSystemWithItsBarcode) {
    PrinterSettingsSandbox sandbox;
    SpineOutputRig rig;
    labels::SystemLabelPrintTarget printSystem;
    // The rig's own printPlot is bound to the capturing target, so this one shares the rig's data,
    // reports and clock but prints through the system.
    spine::SpinePrintPlot printPlot(rig.dm, rig.reports, printSystem, rig.clock);
    // A random eight-digit number tells this run's label from those that earlier runs may have
    // left in the print system.
    const QString faust = QString::number(QRandomGenerator::global()->bounded(10000000, 99999999));
    rig.db.sql(QStringLiteral("INSERT INTO plotryg (antal, faust, signatur, rygtekst, labeltekst) VALUES "
                              "(1, '%1', '99.4 Holm', 'Havets bog', 'Havets bog')")
                   .arg(faust));

    ASSERT_TRUE(printPlot.run(rig.jobs, {.sendToPlotter = false, .printLabels = true}).succeeded());

    const QByteArray pdf = printedLabel(QStringLiteral("Godex-G500"), faust);
    ASSERT_FALSE(pdf.isEmpty()) << "no spine label with bar code " << faust.toStdString();
    const QSizeF page = pdfPageSize(pdf);
    EXPECT_NEAR(page.width(), 70, 0.5);
    EXPECT_NEAR(page.height(), 35, 0.5);
}

} // namespace
