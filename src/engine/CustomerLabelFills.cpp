/*
 * Puts a copy's shelving, faust, dates and library name into the named fields of a label layout,
 * with one fill function for each kind of label. Each takes its values from the LabelContent and
 * sets the common fields through setCopyTexts, then its own through setTexts or setText. Two
 * labels share fillShelfPartsLabel, which spreads the shelving over four fields. A layout keeps
 * what the last fill set, so sizes and positions that depend on the copy are set for both cases,
 * not just the unusual one.
 */
#include "engine/CustomerLabelFills.h"

#include "data/CatalogueFormats.h"
#include "data/MaterialNumber.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "engine/LabelContent.h"
#include "engine/LabelDates.h"
#include "engine/LabelFilling.h"
#include "labels/layout/LabelLayout.h"

namespace etiketpost::engine {

namespace {

constexpr int longTitleLastLine = 3; // four wrapped lines or more

// The shelving in four separate fields and the title as separate lines.
void fillShelfPartsLabel(labels::LabelLayout& layout, LabelContent& content, const QStringList& parts) {
    layout.setFontSize(QStringLiteral("Bibliografisk"), 9);
    setCopyTexts(layout, content);
    // The parts go by position, pos1 first. value() gives an empty text past the end of the list,
    // so a shorter list would blank its last fields instead of failing.
    setTexts(layout, {
                         {"pos1", parts.value(0)},
                         {"pos2", parts.value(1)},
                         {"pos3", parts.value(2)},
                         {"pos4", parts.value(3)},
                         {"Dato", labelDateText(LabelDate::MonthYear, content.today())},
                     });
    // CR is the line end within title texts, so each title line becomes an entry of its own; an
    // empty title gives one empty line.
    layout.setLines(QStringLiteral("Bibliografisk"), content.titleText().split(QChar(13)));
}

} // namespace

void fillVuzuzidLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    setCopyTexts(layout, content, CopyText::MaterialNumber | CopyText::Title);
    // Linie1 leaves out filial and k50, so copies that differ only in those read alike there. The
    // library's name goes into CC10.
    setTexts(layout,
             {
                 {"Linie1", joinedWithBlanks(
                                {r.location.afdeling, r.location.opstilling, r.location.delopstilling}, 2)},
                 {"Faust", data::FormatFaust(r.faust)},
                 {"DbfUge", content.dbfUgeText()},
                 {"CC10", content.profile().bibnavn},
             });
}

void fillVerorizLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    const QString title = content.titleText();
    setCopyTexts(layout, content, CopyText::MaterialNumber | CopyText::Title);
    // A "#" in the library's name marks where its line breaks: "A#B" becomes A, a CR and B. Only
    // the first one does so; later ones are printed.
    setTexts(layout, {
                         {"Linie1", joinedWithBlanks({r.location.opstilling, r.location.delopstilling}, 3)},
                         {"Skole", data::HashToLineBreak(content.profile().bibnavn)},
                     });
    // A long title pushes the bar code down and makes it smaller.
    const labels::LabelComponent& titleBox = layout.component(QStringLiteral("Bibliografisk"));
    const bool longTitle =
        content.lastWrappedLine(title, layout.fontOf(titleBox), titleBox.box.width()) >= longTitleLastLine;
    // Both values are set either way; otherwise a short title after a long one would keep the bar
    // code at 22.5 and size 20.
    layout.setTop(QStringLiteral("Stregkode"), longTitle ? 22.5 : 19.3);
    layout.setFontSize(QStringLiteral("Stregkode"), longTitle ? 20 : 28);
}

// The bar code field holds the faust, not the material number, so all copies of one title carry
// the same code.
void fillVuzuzidSchoolLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    setCopyTexts(layout, content, CopyText::Faust | CopyText::Title);
    setTexts(layout, {
                         {"Linie1", r.location.afdeling},
                         {"Stregkode", r.faust},
                         {"Dato", labelDateText(LabelDate::YearDashMonth, content.today())},
                     });
}

// The two "-sk" types get the school wording and the line from locationLine. Any other type that
// comes here gets the general wording and a line without filial, so a new school type has to be
// added to this test.
void fillVevedavLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    const bool school =
        content.type() == QLatin1String("vevedav-sk") || content.type() == QLatin1String("rfid_vevedav-sk");
    setCopyTexts(layout, content, CopyText::MaterialNumber | CopyText::Faust | CopyText::Title);
    setTexts(layout,
             {
                 {"Linie1",
                  school ? locationLine(r, 3)
                         : joinedWithBlanks(
                               {r.location.afdeling, r.location.opstilling, r.location.delopstilling}, 3)},
                 {"lNavn2", school ? QStringLiteral("Skolebibliotekerne") : QStringLiteral("Bibliotekerne")},
                 {"Dato", labelDateText(LabelDate::DaySlashes, content.today())},
             });
}

// Sets the same Linie1 as the school form of fillVevedavLabel, but neither lNavn2 nor a date.
void fillZavuzoLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    setCopyTexts(layout, content, CopyText::MaterialNumber | CopyText::Faust | CopyText::Title);
    layout.setText(QStringLiteral("Linie1"), locationLine(r, 3));
}

void fillFifLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    // The same size and top as fillAarhusSchoolLabel gives a whole number; a layout left with that
    // label's large number gets the small one back.
    layout.setFontSize(QStringLiteral("Materialenr"), 8);
    layout.setTop(QStringLiteral("Materialenr"), 33.9);
    setCopyTexts(layout, content, CopyText::MaterialNumber | CopyText::Title);
    // Linie1 is emptied on purpose of the fill, since a text from an earlier fill would otherwise
    // remain in the layout.
    setTexts(layout, {
                         {"Linie1", QString()},
                         {"Filial", content.profile().bibnavn},
                         {"Linie2h", r.faust},
                         {"Linie2", content.profile().ejerinfo_label},
                     });
}

void fillAarhusSchoolLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    // Only a whole material number is printed as a bar code; anything else stands large in plain text.
    const bool whole = r.materialenr.size() == data::MaterialNumber::length;
    // A whole number is set in size 8 at 33.9, beside its bar code field; any other is set in size
    // 18 at 29.6, with the bar code field emptied further down.
    layout.setFontSize(QStringLiteral("Materialenr"), whole ? 8 : 18);
    layout.setTop(QStringLiteral("Materialenr"), whole ? 33.9 : 29.6);
    // Centred where the bar code stands and as wide, so that a number printed large in its place shows
    // whole; the designed box has the same centre and is too narrow for it.
    const QRectF barcodePlace = layout.component(QStringLiteral("Stregkode")).box;
    layout.setLeft(QStringLiteral("Materialenr"), barcodePlace.left());
    layout.setWidth(QStringLiteral("Materialenr"), barcodePlace.width());
    setCopyTexts(layout, content, CopyText::MaterialNumber | CopyText::Title);
    // Filial and afdeling run together without a blank: "A" and "bog" give "Abog". Linie2 holds
    // the year, eight blanks and the faust in one text.
    setTexts(layout,
             {
                 {"Linie1", r.location.filial + r.location.afdeling},
                 {"Stregkode", whole ? r.materialenr : QString()},
                 {"Linie2", labelDateText(LabelDate::Year, content.today()) + QString(8, u' ') + r.faust},
             });
}

// Each part of the shelving has a field of its own, so nothing is joined and an empty part just
// leaves its field blank.
void fillReviewLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    setCopyTexts(layout, content, CopyText::MaterialNumber | CopyText::LibraryName | CopyText::Title);
    setTexts(layout, {
                         {"Afdeling", r.location.afdeling},
                         {"Filial", r.location.filial},
                         {"Opstilling", r.location.opstilling},
                         {"Delopstilling", r.location.delopstilling},
                         {"MatSamling", r.k50},
                     });
}

void fillGlosLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    // fillShelfPartsLabel sets no position for the bar code, so this label sets its own here.
    layout.setLeft(QStringLiteral("Stregkode"), 8.5);
    fillShelfPartsLabel(layout, content,
                        {r.location.afdeling, r.location.opstilling, r.location.delopstilling, r.k50});
}

void fillBalkLabel(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    // The shelving starts with filial and leaves out k50, whereas fillGlosLabel starts with
    // afdeling and ends with k50. The order of the list decides the field: filial goes to pos1,
    // delopstilling to pos4.
    fillShelfPartsLabel(
        layout, content,
        {r.location.filial, r.location.afdeling, r.location.opstilling, r.location.delopstilling});
}

} // namespace etiketpost::engine
