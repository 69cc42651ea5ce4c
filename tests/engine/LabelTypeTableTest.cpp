/*
 * Runs a table of library copies through the label preparation and compares what comes out with
 * expected values: the layout chosen, properties of its components, operator messages, RFID tag
 * writes and the bar code read back from the rendered label. Each row of the table becomes one
 * parameterised test, which sets the station's options, prepares the copy and then inspects the
 * recorded print. The rig is built once for the whole suite and shared by the rows, so layouts and
 * database changes carry over from row to row. Options, messages and recorded prints are therefore
 * reset at the start of a row, while the reader's log keeps growing and is compared by difference.
 */
#include "EngineRig.h"
#include "OutputTools.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QVariant>
#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace etiketpost;

// One copy per label type through PrepareCopy, all on the same long-lived label reports in this order,
// so that a property one label sets and the next one forgets shows up as a wrong value.

namespace {

// A failed check reports the property as its position in this enum, counted from 0: "property 7"
// is FontSize and "property 13" is PageLeftMargin. Inserting an entry shifts the numbers after it.
enum class Property {
    Text,
    Lines, // memo lines joined by "|"
    Visible,
    Left,
    Top,
    Width,
    Height,
    FontSize,
    Bold,
    Tag,
    RichText, // the rich text as plain text
    RichBold, // the bold passages of the rich text, joined by "|"
    BandBold,
    PageLeftMargin,
};

// One expectation about a printed label. The component name is looked up in the layout that was
// printed, except for BandBold and PageLeftMargin, which belong to the layout itself and leave the
// name empty.
struct Check {
    const char* component;
    Property property;
    // The type written in the table decides how the value is compared: a number such as 25 or 25.1
    // allows a tiny tolerance against a floating-point property, while texts and booleans must
    // match exactly as strings.
    QVariant expected;
};

// Bit flags, so each value is a separate power of two and a row can combine them: Rfid | Review is
// 3, CustomerTitle | SmallTextsNoDivider is 12. A new option has to take the next free bit, 16.
enum Options { Plain = 0, Rfid = 1, Review = 2, CustomerTitle = 4, SmallTextsNoDivider = 8 };

// An aggregate filled by position in the table, so the order of the fields is part of every row.
// The last three have defaults and may be left out, but a row that needs printedText must also
// write messages and customerNo before it.
struct LabelCase {
    const char* name;
    // Id of the copy to prepare. Copy 106 stands in four rows, and the three of them that print
    // expect the same number 1000000007: once numbered, a copy keeps its number in the shared
    // database.
    int copy;
    // An int rather than Options, because combining two unscoped enumerators with | gives an int,
    // which does not convert back without a cast.
    int options;
    const char* layout;  // empty: nothing printed
    const char* barcode; // what a scanner reads off the printed label
    // Has to be stated per row, since switching RFID on does not by itself lead to a tag write:
    // rfid_1-d and rfid_vevedav print their RFID layouts and still expect none.
    bool tagWritten;
    std::vector<Check> checks;
    const char* messages = ""; // in the order shown, separated by "|"
    const char* customerNo = "";
    const char* printedText = ""; // must print whole, as the PDF of the label shows
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// LabelCase. Without it, a failing row would be described by a dump of the struct's bytes instead
// of its name.
void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

using P = Property;

// The carriage returns separate the lines inside a single text property. This is a QString built
// at start-up, and objects in one source file are initialised in order of definition, so it must
// stay above the table that copies it.
const QString title = QStringLiteral("79.41\rBjørnsen, Åse\rSkyggernes hus - 2. bind");
const char* const location3 = "Nord   Voksen   Skøn   Lind";

// One row per copy; the checks name the component ("" for the page or the band), the property and
// its value.
// clang-format off
const std::vector<LabelCase> labelCases = {
    {"1gs", 101, Plain, "TBibLabel", "5000010110", false,
     {{"Linie1", P::Text, "Skøn    Lind"}, {"Linie1", P::Bold, true}, {"Stregkode", P::Text, "5000010110"},
      {"Stregkode", P::FontSize, 25}, {"Faust", P::Text, ""}, {"Dato", P::Text, ""}, {"Dato", P::Top, 25.1},
      {"Materialenr", P::Text, "5000010110"}, {"BibNavn", P::Text, "Gentofte Bibliotekerne"},
      {"Bibliografisk", P::Text, title}, {"DorirLogo", P::Visible, false}}},
    {"1he", 102, Plain, "TBibLabel", "5000010210", false,
     {{"Linie1", P::Text, "Nord    Voksen    Skøn    Lyd    Lind"}, {"Linie1", P::Bold, true},
      {"Dato", P::Text, "22-05-2019"}, {"Dato", P::Top, 29.1}, {"Materialenr", P::Left, 23.8},
      {"Materialenr", P::Bold, true}, {"Faust", P::Text, ""}, {"Stregkode", P::FontSize, 15}}},
    // Bornekode "J" and lixlet "n": the children's code in front, no easy-reading text.
    {"1 in May 2019, numbered now", 106, Plain, "TBibLabel", "1000000007", false,
     {{"Linie1", P::Text, "Nord    Voksen    Skøn    Lind"}, {"Linie1", P::Bold, false},
      {"Linie1", P::FontSize, 10}, {"Stregkode", P::Text, "1000000007"}, {"Stregkode", P::FontSize, 15},
      {"Materialenr", P::Text, "1000000007"}, {"Materialenr", P::Left, 46.8}, {"Materialenr", P::Bold, false},
      {"Faust", P::Text, "12345678"}, {"Dato", P::Text, "0519"}, {"Dato", P::Top, 0},
      {"Bibliografisk", P::Text, "b 79.41\rBjørnsen, Åse\rSkyggernes hus - 2. bind"},
      {"Bibliografisk", P::FontSize, 10}, {"Linie", P::Visible, true}}},
    {"1 with the customer's title, small texts, no divider", 106, CustomerTitle | SmallTextsNoDivider,
     "TBibLabel", "1000000007", false,
     {{"Bibliografisk", P::Text, "79.41\rÅse Bjørnsen\rSkyggernes hus (kundens titel)"},
      {"Bibliografisk", P::FontSize, 9}, {"Linie1", P::FontSize, 9}, {"Linie", P::Visible, false}}},
    {"1dorir with library name", 103, Plain, "TBibLabel", "5000010310", false,
     {{"Materialenr", P::Text, "12345678"}, {"Faust", P::Text, "5000010310"},
      {"Stregkode", P::Text, "5000010310"}, {"DorirLogo", P::Visible, true}, {"Dato", P::Text, ""},
      {"Dato", P::Top, 0}, {"Linie1", P::Bold, false},
      {"Linie1", P::FontSize, 10}, {"Bibliografisk", P::FontSize, 10}, {"Linie", P::Visible, true}}},
    {"1dorir without library name", 104, Plain, "TBibLabel", "5000010410", false,
     {{"DorirLogo", P::Visible, false}, {"BibNavn", P::Text, ""}}},
    {"1sv with dbfuge 1917", 105, Plain, "TBibLabel", "5000010510", false,
     {{"Dato", P::Text, "17/19"}, {"Dato", P::Top, 25.1}, {"Linie1", P::Text, "Svendborg Bibliotek"},
      {"Bibliografisk", P::Text, "86\rLind, Ole\rHavets sang"}}},
    {"1hs", 128, Plain, "TBibLabel", "5000012810", false,
     {{"Linie1", P::Text, ""}, {"Dato", P::Text, "05-2019"}, {"Dato", P::Top, 25.1},
      {"Faust", P::Text, "12345678"}}},
    {"1fm", 129, Plain, "TBibLabel", "5000012910", false,
     {{"Linie1", P::Text, "Skøn / Lind"}, {"Dato", P::Text, "17/16"}, {"Dato", P::Top, 25.1}}},
    {"5 with A to E", 107, Plain, "TBibLabel5", "5000010710", false,
     {{"Linie1", P::RichText, "A     B     C     D     E"}, {"Linie1", P::RichBold, "D"},
      {"Materialenr", P::Text, "5000010710"}, {"TopRight", P::Text, ""}, {"Stregkode", P::Left, 10.6},
      {"Stregkode", P::Top, 25.4}, {"Bibliografisk", P::Top, 5.3}, {"Bibliografisk", P::Height, 18.3},
      {"Bibliografisk", P::Bold, false}, {"Linie", P::Visible, true}, {"BibNavn", P::Visible, true},
      {"BibNavn", P::Text, "Femby"}, {"", P::BandBold, false}}},
    {"5ods with A to E", 108, Plain, "TBibLabel5", "5000010810", false,
     {{"Linie1", P::RichText, "A  B  C  D"}, {"Linie1", P::RichBold, "A  B  C  D"},
      {"Materialenr", P::Text, "12345678"}, {"TopRight", P::Text, "5000010810"}, {"Stregkode", P::Left, 1.6},
      {"Stregkode", P::Top, 30.4}, {"Bibliografisk", P::Top, 7.9}, {"Bibliografisk", P::Height, 20.9},
      {"Bibliografisk", P::Bold, true}, {"Linie", P::Visible, false}, {"BibNavn", P::Visible, false},
      {"", P::BandBold, true}}},
    // Other types beginning with "5" print as the plain "5".
    {"5b after 5ods", 109, Plain, "TBibLabel5", "5000010910", false,
     {{"Linie1", P::RichText, "A     B     C     D     E"}, {"Linie1", P::RichBold, "D"},
      {"Materialenr", P::Text, "5000010910"}, {"TopRight", P::Text, ""}, {"Stregkode", P::Left, 10.6},
      {"Stregkode", P::Top, 25.4}, {"Bibliografisk", P::Top, 5.3}, {"Bibliografisk", P::Height, 18.3},
      {"Bibliografisk", P::Bold, false}, {"Linie", P::Visible, true}, {"BibNavn", P::Visible, true},
      {"", P::BandBold, false}}},
    {"ag", 122, Plain, "TBibLabel4", "5000012210", false,
     {{"Linie1", P::Text, "Nord    Voksen    Skøn    Lind"}, {"Dato", P::Text, "190522"},
      {"Dato", P::Top, 25.1}, {"Faust", P::Text, "12345678"}, {"BibNavn", P::Text, "Agerby Bibliotek"}}},
    {"vuzuzid with faust 12345678 and dbfuge 1617", 111, Plain, "TBiblabel13", "5000011110", false,
     {{"Linie1", P::Text, "Voksen  Skøn  Lind"}, {"Faust", P::Text, "1 234 567 8"},
      {"DbfUge", P::Text, "2016/17"}, {"CC10", P::Text, "Vuzuzid Skole"},
      {"Materialenr", P::Text, "5000011110"}, {"Bibliografisk", P::Text, title}}},
    {"Vuzuzid in capitals", 119, Plain, "TBiblabel13", "5000011910", false,
     {{"Faust", P::Text, "1 234 567 8"}}},
    {"veroriz with a one-line title", 112, Plain, "TBibLabel10", "5000011210", false,
     {{"Linie1", P::Text, "Skøn   Lind"}, {"Skole", P::Text, "Skole\rBibliotek"},
      {"Bibliografisk", P::Text, "Solen"}, {"Stregkode", P::Top, 19.3}, {"Stregkode", P::FontSize, 28},
      {"Materialenr", P::Text, "5000011210"}}},
    {"veroriz-b with a title of five lines", 113, Plain, "TBibLabel10", "5000011310", false,
     {{"Skole", P::Text, "Veroriz Skole\rNord"}, {"Stregkode", P::Top, 22.5},
      {"Stregkode", P::FontSize, 20}}},
    {"vuzuzid-sk without material number", 114, Plain, "TBibLabel11", "12345678", false,
     {{"Linie1", P::Text, "Skolen"}, {"Stregkode", P::Text, "12345678"}, {"Faust", P::Text, "12345678"},
      {"Dato", P::Text, "2019-05"}, {"Bibliografisk", P::Text, title}},
     "", "KVSK"},
    {"vevedav-sk", 115, Plain, "TBibLabel3", "5000011510", false,
     {{"Linie1", P::Text, location3}, {"lNavn2", P::Text, "Skolebibliotekerne"},
      {"Dato", P::Text, "22/05/19"}, {"Faust", P::Text, "12345678"},
      {"BibNavn", P::Text, "Vevedav Kommune"}}},
    {"vevedav", 116, Plain, "TBibLabel3", "5000011610", false,
     {{"Linie1", P::Text, "Voksen   Skøn   Lind"}, {"lNavn2", P::Text, "Bibliotekerne"}}},
    {"zavuzo", 123, Plain, "TBibLabel6", "5000012310", false,
     {{"Linie1", P::Text, location3}, {"Faust", P::Text, "12345678"}, {"Bibliografisk", P::Text, title}}},
    {"fif- with more letters", 118, Plain, "TBibLabel9", "5000011810", false,
     {{"Linie1", P::Text, ""}, {"Filial", P::Text, "Fif"}, {"Linie2", P::Text, "Tilhører Fif Kommune"},
      {"Linie2h", P::Text, "12345678"}, {"Materialenr", P::FontSize, 8}, {"Materialenr", P::Top, 33.9}}},
    // The number printed large instead of the bar code shows whole.
    {"århus-sk with a 9-character number", 117, Plain, "TBibLabel7", "", false,
     {{"Stregkode", P::Text, ""}, {"Materialenr", P::Text, "123456789"}, {"Materialenr", P::FontSize, 18},
      {"Materialenr", P::Top, 29.6}, {"Materialenr", P::Width, 42.6}, {"Linie1", P::Text, "NordVoksen"},
      {"Linie2", P::Text, "2019        12345678"}},
     "", "", "123456789"},
    {"glos", 124, Plain, "TBibLabel2", "5000012410", false,
     {{"pos1", P::Text, "Voksen"}, {"pos2", P::Text, "Skøn"}, {"pos3", P::Text, "Lind"},
      {"pos4", P::Text, "Lyd"}, {"Bibliografisk", P::Lines, "79.41|Bjørnsen, Åse|Skyggernes hus - 2. bind"},
      {"Bibliografisk", P::FontSize, 9}, {"Stregkode", P::Left, 8.5}, {"Dato", P::Text, "0519"}}},
    {"balk", 125, Plain, "TBibLabel8", "5000012510", false,
     {{"pos1", P::Text, "Nord"}, {"pos2", P::Text, "Voksen"}, {"pos3", P::Text, "Skøn"},
      {"pos4", P::Text, "Lind"}, {"BibNavn", P::Text, "Balkby Bibliotek"}, {"Dato", P::Text, "0519"}}},
    {"Gennemsyn for a customer without label type", 121, Review, "TgsLabel", "5000012110", false,
     {{"Afdeling", P::Text, "Voksen"}, {"Filial", P::Text, "Nord"}, {"Opstilling", P::Text, "Skøn"},
      {"Delopstilling", P::Text, "Lind"}, {"MatSamling", P::Text, "Lyd"},
      {"BibNavn", P::Text, "Ukendt Bibliotek"}}},
    {"no label type", 121, Plain, "", "", false, {},
     "Der er ikke angivet på denne kunde. Kundenummer: KNONE"},
    {"rfid_1", 106, Rfid, "Trfid_1_stor", "1000000007", true,
     {{"Dato", P::Text, "0519"}, {"Linie1", P::Bold, false}, {"BibNavn", P::Text, "Nordby Bibliotek"}}},
    {"rfid_1-d", 110, Rfid, "Trfid_1_stor", "5000011010", false, {{"Dato", P::Text, ""}}},
    {"rfid_1gf", 126, Rfid, "Trfid_1_lille", "5000012610", true,
     {{"Bibliografisk", P::Left, 9.3}, {"Dato", P::Text, "190522"}, {"Dato", P::Top, 32},
      {"Linie1", P::Bold, true}, {"BibNavn", P::Tag, 0}, {"", P::PageLeftMargin, 8}}},
    {"rfid_1hels", 127, Rfid, "Trfid_1_lille", "5000012710", true,
     {{"Bibliografisk", P::Left, 4.2}, {"Dato", P::Text, "190522"}, {"Dato", P::Top, 0},
      {"Linie1", P::Bold, false}, {"BibNavn", P::Tag, 1}}},
    {"rfid_5ods", 108, Rfid, "Trfid_5", "5000010810", true,
     {{"Materialenr", P::Left, 56.9}, {"Materialenr", P::Text, "12345678"}, {"Stregkode", P::Left, 1.6},
      {"Stregkode", P::Top, 34.4}, {"Bibliografisk", P::Top, 7.9}, {"Bibliografisk", P::Height, 24.9},
      {"Linie", P::Visible, false}}},
    {"rfid_vevedav", 116, Rfid, "Trfid_halsnas", "5000011610", false,
     {{"Linie1", P::Text, "Voksen   Skøn   Lind"}, {"lNavn2", P::Text, "Bibliotekerne"}}},
    {"rfid_zavuzo", 123, Rfid, "Trfid_zavuzo", "5000012310", true, {{"Linie1", P::Text, location3}}},
    {"rfid_glos", 124, Rfid, "Trfid_glos", "5000012410", true,
     {{"pos4", P::Text, "Lyd"}, {"Stregkode", P::Left, 8.5}}},
    {"rfid_balk", 125, Rfid, "Trfid_balk", "5000012510", true, {{"pos1", P::Text, "Nord"}}},
    {"Gennemsyn with RFID on", 106, Rfid | Review, "", "", false, {}, "Ukendt labeltype: rfid_gennemsyn"},
    {"vuzuzid with RFID on, no library number", 111, Rfid, "", "", false, {},
     "Mangler biblioteksnummer på denne kunde. Chippen må IKKE bruges|Ukendt labeltype: rfid_vuzuzid"},
};
// clang-format on

QVariant actual(const labels::LabelLayout& layout, const Check& check) {
    // The band and the page margin are answered before the component lookup, because their checks
    // carry an empty component name that matches no component.
    if (check.property == P::BandBold)
        return layout.bandFont().bold();
    if (check.property == P::PageLeftMargin)
        return layout.margins().left;
    // Component names in the table are plain ASCII, for which Latin-1 and UTF-8 are the same.
    // Expected texts are not, and go through QVariant, which reads a char pointer as UTF-8.
    const labels::LabelComponent& c = layout.component(QString::fromLatin1(check.component));
    QTextDocument rich;
    // Parsing the HTML lets the rich text checks look at the resulting characters and formats, so
    // they do not depend on how the markup is written.
    rich.setHtml(c.richTextHtml);
    switch (check.property) {
    case P::Text:
        return c.text;
    case P::Lines:
        return c.lines.join(u'|');
    case P::Visible:
        return c.visible;
    case P::Left:
        return c.box.left();
    case P::Top:
        return c.box.top();
    case P::Width:
        return c.box.width();
    case P::Height:
        return c.box.height();
    case P::FontSize:
        // Size and weight are asked of the layout rather than read from the component, so the
        // check sees the font the layout resolves for it.
        return layout.fontOf(c).pointSizeF();
    case P::Bold:
        return layout.fontOf(c).bold();
    case P::Tag:
        return c.tag;
    case P::RichText:
        // toPlainText turns non-breaking spaces into ordinary ones, so the expected text can be
        // typed with normal spaces.
        return rich.toPlainText();
    case P::RichBold: {
        QStringList bold;
        // Walks the text block by block and fragment by fragment, a fragment being a run of
        // characters in one format. For "A     B     C     D     E" with only the D in bold, one
        // fragment passes the weight test and the result is "D"; a line that is bold throughout
        // comes back as one passage.
        for (QTextBlock block = rich.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                    bold << it.fragment().text();
        // Fragment texts keep their non-breaking spaces, unlike toPlainText above, so they are
        // replaced here to make both rich text properties comparable with typed spaces.
        return bold.join(u'|').replace(QChar(0xa0), u' ');
    }
    // Already returned above; listing them keeps the switch complete, so a compiler that warns
    // about unhandled enumerators can point out a newly added property.
    case P::BandBold:
    case P::PageLeftMargin:
        break;
    }
    return {};
}

// Compares with a tolerance only when the expected value is a number and the actual one is a
// double. An expected 8 thus matches a margin of 8.0, and 25.1 matches despite rounding. In all
// other cases the string forms must be equal, for instance "true" for a visible component or "1"
// for an integer tag.
bool same(const QVariant& actual, const QVariant& expected) {
    if (expected.typeId() == QMetaType::Double || expected.typeId() == QMetaType::Int)
        if (actual.typeId() == QMetaType::Double)
            return qAbs(actual.toDouble() - expected.toDouble()) < 1e-6;
    return actual.toString() == expected.toString();
}

// Holds the rig in a static member because GoogleTest creates a new fixture object for every row,
// while the layouts have to live on between rows. A row run alone through a filter therefore
// starts on fresh layouts and cannot show what an earlier label left behind.
class LabelTypeTable : public ::testing::TestWithParam<LabelCase> {
protected:
    static void SetUpTestSuite() { rig = std::make_unique<EngineRig>(); }
    // Destroys the rig while the test program is still running, instead of leaving it to the
    // destruction of static objects at exit.
    static void TearDownTestSuite() { rig.reset(); }

    static std::unique_ptr<EngineRig> rig;
};

std::unique_ptr<EngineRig> LabelTypeTable::rig;

TEST_P(LabelTypeTable, PrintsTheLayoutOfTheTypeFilledAsItsRuleSays) {
    const LabelCase& c = GetParam();
    EngineRig& r = *rig;
    // Starts from default options so that nothing leaks from the row before. The row with small
    // texts and no divider is followed by a "1dorir" row that expects font size 10 and a visible
    // divider again.
    r.station.options = engine::LabelOptions{};
    r.station.options.rfid = c.options & Rfid;
    r.station.options.gennemsyn = c.options & Review;
    if (c.options & SmallTextsNoDivider) {
        r.station.options.lilleTop = r.station.options.lilleTekst = true;
        r.station.options.streg = false;
    }
    r.op.messages.clear();
    r.printed.printed.clear();
    // The reader's log is not cleared between rows, so the count before preparing is remembered
    // and only the difference is judged.
    const qsizetype writesBefore = r.readerLogOf("gl_writetags").size();

    r.prepare(c.copy, QString::fromLatin1(c.customerNo), c.options & CustomerTitle);

    // SkipEmptyParts matters for rows without messages: splitting an empty string would otherwise
    // give a list with one empty entry, which never equals an empty list.
    EXPECT_EQ(r.op.messages, QString::fromUtf8(c.messages).split(u'|', Qt::SkipEmptyParts));
    // Exactly one write is required, so a tag written twice fails too. This stands before the
    // early return, so rows that print nothing also prove that no tag was written.
    EXPECT_EQ(r.readerLogOf("gl_writetags").size() - writesBefore, c.tagWritten ? 1 : 0);
    // A row with an empty layout name expects the preparation to stop without a print. There is
    // then no label to inspect, and the remaining checks are skipped.
    if (!c.layout[0]) {
        EXPECT_TRUE(r.printed.printed.empty());
        return;
    }
    // ASSERT rather than EXPECT, because the lines below read the last recorded label and need one
    // to exist. It also catches a copy printed more than once.
    ASSERT_EQ(r.printed.printed.size(), 1u);
    const labels::LabelLayout& label = r.printed.last();
    EXPECT_EQ(label.className(), QString::fromLatin1(c.layout));
    for (const Check& check : c.checks) {
        const QVariant value = actual(label, check);
        EXPECT_TRUE(same(value, check.expected))
            << check.component << " property " << static_cast<int>(check.property) << ": "
            << value.toString().toStdString() << ", expected " << check.expected.toString().toStdString();
    }
    const QImage image = r.printed.lastImage(203);
    // Setting the environment variable to an existing folder saves every printed label under its
    // row name. The result of saving is not checked, so previews have no influence on whether a
    // row passes.
    if (const QString folder = qEnvironmentVariable("ETIKETPOST_LABEL_PREVIEWS"); !folder.isEmpty())
        image.save(QDir(folder).filePath(QString::fromUtf8(c.name) + QStringLiteral(".png")));
    // An empty expectation is a check as well: the row that prints its number in large type
    // requires that no bar code is found in the image.
    EXPECT_EQ(readBarcodes(image).toStdString(), c.barcode);
    // Looks for the text in the PDF output rather than in the component, since a property can hold
    // the full number while the print cuts it off.
    if (c.printedText[0]) {
        EXPECT_TRUE(pdfText(r.printed.lastPdf()).contains(QString::fromUtf8(c.printedText)));
    }
}

INSTANTIATE_TEST_SUITE_P(InTableOrder, LabelTypeTable, ::testing::ValuesIn(labelCases),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in test
                             // names, so "rfid_1-d" becomes "rfid_1_d". Two rows must still differ
                             // after this replacement. The cast to unsigned char is needed because
                             // the bytes of letters such as å may be negative as char, which
                             // isalnum does not allow.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
