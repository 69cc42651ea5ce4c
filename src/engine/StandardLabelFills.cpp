/*
 * Turns one copy record into the texts, dates, positions and weights of five label layouts, chosen
 * by the type string of the content. Each fill changes the caller's layout in place: it applies
 * the label options before it writes any text, and takes its first line and date from the helpers
 * or from the shared location and date functions. Where a property depends on the type, the fill
 * writes a value for the other types too, because the same layout object can still hold the
 * settings of the previous label.
 */
#include "engine/StandardLabelFills.h"

#include "engine/LabelContent.h"
#include "engine/LabelDates.h"
#include "engine/LabelFilling.h"
#include "labels/layout/LabelLayout.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace etiketpost::engine {

namespace {

constexpr int standardSeparator = 4;
// Top of the date on the types that print it low. The standard and alarm fills share it and
// otherwise put the date at 0, except that "1he" takes the top of Materialenr.
constexpr double lowDateTop = 25.1;

// The whole name must match, case included, so "1a" in a list does not cover a type such as "1ab".
bool isOneOf(const QString& type, std::initializer_list<const char*> types) {
    for (const char* candidate : types)
        if (type == QLatin1String(candidate))
            return true;
    return false;
}

// The types without a rule of their own fall through to the common location line. The "1hs" branch
// returns an empty string rather than skipping the component, so the first line of the label
// before is overwritten.
QString standardFirstLine(const QString& type, const CopyLabelRecord& r,
                          const data::CustomerLabelProfile& profile) {
    if (isOneOf(type, {"1he", "1a"}))
        return joinedWithBlanks(
            {r.location.filial, r.location.afdeling, r.location.opstilling, r.k50, r.location.delopstilling},
            standardSeparator);
    if (type == QLatin1String("1gs"))
        return joinedWithBlanks({r.location.opstilling, r.location.delopstilling}, standardSeparator);
    // The slash is added whatever the parts hold: "Rom" with an empty delopstilling gives "Rom /
    // ".
    if (type == QLatin1String("1fm"))
        return r.location.opstilling + QStringLiteral(" / ") + r.location.delopstilling;
    if (type == QLatin1String("1hs"))
        return {};
    if (type == QLatin1String("1sv"))
        return profile.bibnavn;
    return locationLine(r, standardSeparator);
}

// The date of the standard label by type, in this order: the named types, then types whose second
// character is "g", then all others.
struct StandardDate {
    const char* type;
    LabelDate pattern;
};
// An entry here wins over the second-character rule in standardDate. "1gs" depends on that:
// without its entry the "g" would give it YearMonthDay instead of no date.
constexpr StandardDate standardDates[] = {
    {"1hels", LabelDate::YearMonthDay}, {"1h", LabelDate::None},          {"1gs", LabelDate::None},
    {"1-d", LabelDate::None},           {"1dorir", LabelDate::None},      {"1a", LabelDate::None},
    {"1hs", LabelDate::MonthDashYear},  {"1he", LabelDate::DayMonthYear},
};

// "1sv" and "1fm" show the week text of the content; the other types format today's date by a
// pattern. The table has to be searched before the fallback, since the fallback accepts whatever
// type reaches it.
QString standardDate(LabelContent& content) {
    const QString& type = content.type();
    if (isOneOf(type, {"1sv", "1fm"}))
        return content.dbfWeekText();
    for (const StandardDate& rule : standardDates)
        if (type == QLatin1String(rule.type))
            return labelDateText(rule.pattern, content.today());
    // A type "1gf" is not in the table and has "g" second, so it gets YearMonthDay; a type "1b"
    // gets MonthYear.
    return labelDateText(secondCharacterIs(type, u'g') ? LabelDate::YearMonthDay : LabelDate::MonthYear,
                         content.today());
}

// Blanks that print as blanks in rich text.
QString richText(const QString& text, bool bold) {
    // Escaping comes first, or the ampersand of each inserted &nbsp; would itself be escaped and
    // print as text. "A & B" becomes "A&nbsp;&amp;&nbsp;B".
    QString html = text.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;"));
    return bold ? QStringLiteral("<b>") + html + QStringLiteral("</b>") : html;
}

// Where the bar code and the title stand on the rich-first-line layouts, plain and "ods".
struct RichLabelGeometry {
    std::optional<double> materialenrLeft; // none: where the layout has it
    double barcodeLeft;
    double barcodeTop;
    double titleTop;
    double titleHeight;
};
struct RichLabelGeometries {
    const char* className;
    RichLabelGeometry plain;
    RichLabelGeometry ods;
};
// Values follow the field order of RichLabelGeometry. Title top plus title height has to stay
// above the bar code's top: plain TBibLabel5 ends its title at 5.3 + 18.3 = 23.6, over a bar code
// at 25.4, and its "ods" form ends at 28.8, over 30.4.
constexpr RichLabelGeometries richLabelGeometries[] = {
    {"TBibLabel5", {std::nullopt, 10.6, 25.4, 5.3, 18.3}, {std::nullopt, 1.6, 30.4, 7.9, 20.9}},
    {"Trfid_5", {48.4, 7.9, 30.4, 5.3, 22.2}, {56.9, 1.6, 34.4, 7.9, 24.9}},
};

// Matches on the layout's class name, not the label type. A layout whose class is not in the table
// keeps the positions it has.
void placeRichLabelParts(labels::LabelLayout& layout, bool ods) {
    for (const RichLabelGeometries& geometries : richLabelGeometries) {
        if (layout.className() != QLatin1String(geometries.className))
            continue;
        const RichLabelGeometry& g = ods ? geometries.ods : geometries.plain;
        // TBibLabel5 has no value here, and the rich fill does not move its Materialenr anywhere
        // else, so it stays at the layout's own position.
        if (g.materialenrLeft)
            layout.setLeft(QStringLiteral("Materialenr"), *g.materialenrLeft);
        layout.setLeft(QStringLiteral("Stregkode"), g.barcodeLeft);
        layout.setTop(QStringLiteral("Stregkode"), g.barcodeTop);
        layout.setTop(QStringLiteral("Bibliografisk"), g.titleTop);
        layout.setHeight(QStringLiteral("Bibliografisk"), g.titleHeight);
    }
}

} // namespace

void fillStandardLabel(labels::LabelLayout& layout, LabelContent& content) {
    const QString& type = content.type();
    const CopyLabelRecord& r = content.record();
    const QString& bibnavn = content.profile().bibnavn;
    const bool dorir = type == QLatin1String("1dorir");
    const bool he = type == QLatin1String("1he");
    // True for every type with "g" as its second character, "1gs" included, so the date position
    // and the bold first line below apply to that whole group.
    const bool g = secondCharacterIs(type, u'g');

    applyStandardOptions(layout, content.options());
    const bool withoutFaust = he || type == QLatin1String("1gs");
    // The bar code always carries the material number. On "1dorir" the two readable numbers change
    // places: Materialenr shows the faust number and Faust the material number. "1he" and "1gs"
    // get an empty Faust text, which also clears an earlier one.
    setTexts(layout, {
                         {"Linie1", standardFirstLine(type, r, content.profile())},
                         {"Stregkode", r.materialenr},
                         {"Materialenr", dorir ? r.faust : r.materialenr},
                         {"Faust", withoutFaust ? QString()
                                   : dorir      ? r.materialenr
                                                : r.faust},
                         {"BibNavn", bibnavn},
                         {"Bibliografisk", content.standardTitleText()},
                         {"Dato", standardDate(content)},
                     });

    // "1he" puts the date level with Materialenr by reading that component's current top; only its
    // left edge is changed below. Types that match neither branch keep 0.
    double dateTop = 0;
    if (g || isOneOf(type, {"1hs", "1sv", "1fm"}))
        dateTop = lowDateTop;
    else if (he)
        dateTop = layout.component(QStringLiteral("Materialenr")).box.top();
    layout.setTop(QStringLiteral("Dato"), dateTop);
    layout.setLeft(QStringLiteral("Materialenr"), he ? 23.8 : 46.8);
    layout.setBold(QStringLiteral("Materialenr"), he);
    layout.setFontSize(QStringLiteral("Stregkode"), type == QLatin1String("1gs") ? 25 : 15);
    layout.setBold(QStringLiteral("Linie1"), he || g || type == QLatin1String("1a"));
    // The logo needs both the type and a library name; with an empty bibnavn a "1dorir" label
    // prints without it.
    layout.setVisible(QStringLiteral("DorirLogo"), dorir && !bibnavn.isEmpty());
}

void fillSmallRfidLabel(labels::LabelLayout& layout, LabelContent& content) {
    const QString& type = content.type();
    const CopyLabelRecord& r = content.record();
    const bool gf = type == QLatin1String("rfid_1gf");
    const bool hels = type == QLatin1String("rfid_1hels");

    // The margins are read, changed and written back as a whole, so that the other three sides
    // keep their values.
    labels::PageMargins margins = layout.margins();
    margins.left = 8;
    layout.setMargins(margins);
    layout.setLeft(QStringLiteral("Bibliografisk"), gf ? 9.3 : 4.2);
    applyStandardOptions(layout, content.options());
    setCopyTexts(layout, content);
    setTexts(layout, {
                         {"Linie1", locationLine(r, standardSeparator)},
                         {"Dato", labelDateText(gf || hels ? LabelDate::YearMonthDay : LabelDate::None,
                                                content.today())},
                     });
    // Tag 1 sends the label to the printer for small RFID labels without divider line.
    layout.setTag(QStringLiteral("BibNavn"), hels ? 1 : 0);
    // Only "rfid_1gf" prints its date low. "rfid_1hels" has the same date pattern but shows it at
    // 0, and "rfid_1h" has no date.
    layout.setTop(QStringLiteral("Dato"), gf ? 32 : 0);
    layout.setBold(QStringLiteral("Linie1"), gf);
}

// The date appears on plain "rfid_1" only; the variants get the None pattern. The bold first line
// belongs to "rfid_1a" and is switched off again for the others.
void fillLargeRfidLabel(labels::LabelLayout& layout, LabelContent& content) {
    const QString& type = content.type();
    const CopyLabelRecord& r = content.record();
    applyStandardOptions(layout, content.options());
    setTexts(layout, {
                         {"Linie1", locationLine(r, standardSeparator)},
                         {"Dato", labelDateText(type == QLatin1String("rfid_1") ? LabelDate::MonthYear
                                                                                : LabelDate::None,
                                                content.today())},
                     });
    setCopyTexts(layout, content);
    layout.setBold(QStringLiteral("Linie1"), type == QLatin1String("rfid_1a"));
}

// Starts from MonthYear and lets two exact names differ: "ag" prints year, month and day at the
// low position, "a-d" prints no date. Of the label options only the first-line size is applied
// here.
void fillAlarmLabel(labels::LabelLayout& layout, LabelContent& content) {
    const QString& type = content.type();
    const CopyLabelRecord& r = content.record();
    const bool ag = type == QLatin1String("ag");
    LabelDate date = LabelDate::MonthYear;
    if (ag)
        date = LabelDate::YearMonthDay;
    else if (type == QLatin1String("a-d"))
        date = LabelDate::None;

    applyFirstLineSize(layout, content.options());
    setCopyTexts(layout, content);
    setTexts(layout, {
                         {"Linie1", locationLine(r, standardSeparator)},
                         {"Dato", labelDateText(date, content.today())},
                     });
    layout.setTop(QStringLiteral("Dato"), ag ? lowDateTop : 0);
}

void fillRichFirstLineLabel(labels::LabelLayout& layout, LabelContent& content) {
    const QString& type = content.type();
    const CopyLabelRecord& r = content.record();
    // Every other type beginning with "5" prints as the plain "5".
    const bool ods = type == QLatin1String("5ods") || type == QLatin1String("rfid_5ods");

    applyTitleSize(layout, content.options());
    // "ods" labels hide the line and the library name. The BibNavn text is still written at the
    // end, so it is current when a later plain label shows the component again.
    layout.setVisible(QStringLiteral("Linie"), !ods);
    layout.setVisible(QStringLiteral("BibNavn"), !ods);
    layout.setBandBold(ods);
    layout.setBold(QStringLiteral("Bibliografisk"), ods);

    // Two blanks between the parts on "ods", five on the plain label. Separators are added for
    // empty parts as well, so a plain label without afdeling has ten blanks between filial and
    // opstilling.
    const QString separator(ods ? 2 : 5, u' ');
    const QString base =
        r.location.filial + separator + r.location.afdeling + separator + r.location.opstilling + separator;
    // "ods" prints the whole line bold, leaves out k50 and shows the faust number in Materialenr,
    // with the material number moved to TopRight. The plain branch must empty TopRight, or the
    // number of an earlier "ods" label would remain.
    if (ods) {
        layout.setRichText(QStringLiteral("Linie1"), richText(base + r.location.delopstilling, true));
        setTexts(layout, {{"Materialenr", r.faust}, {"TopRight", r.materialenr}});
    } else {
        // Each piece is escaped on its own and then joined, since escaping the joined string would
        // turn the bold tags around delopstilling into visible text.
        layout.setRichText(QStringLiteral("Linie1"), richText(base, false) +
                                                         richText(r.location.delopstilling, true) +
                                                         richText(separator + r.k50, false));
        setTexts(layout, {{"Materialenr", r.materialenr}, {"TopRight", QString()}});
    }
    placeRichLabelParts(layout, ods);
    setTexts(layout, {
                         {"Stregkode", r.materialenr},
                         {"BibNavn", content.profile().bibnavn},
                         {"Bibliografisk", content.titleText()},
                     });
}

} // namespace etiketpost::engine
