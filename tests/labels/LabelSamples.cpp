/*
 * Fills a label layout with sample texts and returns what should then be readable on it: the bar
 * code value and the printed texts. fillSampleLabel goes through the layout's components, sets
 * those it knows by name and reads each one back afterwards, so a component left as designed
 * counts with its design text. The caller's layout is changed in place, and the returned
 * SampleLabel is what its output can be compared with.
 */
#include "LabelSamples.h"

#include "labels/layout/LabelLayout.h"

#include <QHash>

using namespace etiketpost;

namespace {

// Used both for text components and for the bar code of some layouts, so the two agree on one
// label.
const QString faust = QStringLiteral("29781134");

const QHash<QString, QString>& sampleTexts() {
    // Built on the first call and shared from then on. Names match by exact case: DbfUge and
    // DBFUge are two entries with different texts. A carriage return separates the lines of a
    // text.
    static const QHash<QString, QString> texts{
        {QStringLiteral("Faust"), faust},
        {QStringLiteral("Dato"), QStringLiteral("0519")},
        {QStringLiteral("BibNavn"), QStringLiteral("Nordby Bibliotek")},
        {QStringLiteral("Bibliografisk"),
         QStringLiteral("Bjørnsen, Åse\rSkyggernes hus : roman\r2. udgave, 2019")},
        {QStringLiteral("Linie1"), QStringLiteral("Voksen    Skøn    Bjø")},
        {QStringLiteral("Linie2"), QStringLiteral("Voksenudlån")},
        {QStringLiteral("Linie2h"), faust},
        {QStringLiteral("pos1"), QStringLiteral("Voksen")},
        {QStringLiteral("pos2"), QStringLiteral("Skøn")},
        {QStringLiteral("pos3"), QStringLiteral("Bjø")},
        {QStringLiteral("pos4"), QStringLiteral("E")},
        {QStringLiteral("Skole"), QStringLiteral("Skovvangskolen\rBiblioteket")},
        {QStringLiteral("CC10"), QStringLiteral("Skovvangskolen")},
        {QStringLiteral("DbfUge"), QStringLiteral("2016/17")},
        {QStringLiteral("Filial"), QStringLiteral("Nordby")},
        {QStringLiteral("Afdeling"), QStringLiteral("Voksen")},
        {QStringLiteral("Opstilling"), QStringLiteral("Skøn")},
        {QStringLiteral("Delopstilling"), QStringLiteral("Bjø")},
        {QStringLiteral("MatSamling"), QStringLiteral("E")},
        {QStringLiteral("TopRight"), QStringLiteral("0519")},
        {QStringLiteral("Signatur"), QStringLiteral("Bjø\r99.4")},
        {QStringLiteral("DBFUge"), QStringLiteral("201917")},
        {QStringLiteral("Uge"), QStringLiteral("QX 05/19")},
        {QStringLiteral("Ex"), QStringLiteral("Ex.")},
    };
    return texts;
}

// Library names that are printed as designed rather than filled in.
bool hasFixedLibraryName(const QString& className) {
    return className == QLatin1String("TBibLabel3") || className == QLatin1String("Trfid_halsnas");
}

// The spine label and the school label of one customer carry the faust number in their bar code.
bool barcodeCarriesFaust(const QString& className) {
    return className == QLatin1String("TfStdLabel") || className == QLatin1String("TBibLabel11");
}

} // namespace

SampleLabel fillSampleLabel(labels::LabelLayout& layout, const QString& materialNumber) {
    SampleLabel sample;
    // A caller that looks for the label by its bar code must use sample.barcode, because for two
    // layouts it is not the material number passed in.
    sample.barcode = barcodeCarriesFaust(layout.className()) ? faust : materialNumber;
    for (const labels::LabelComponent& c : layout.components()) {
        const QString& name = c.name;
        if (name == QLatin1String("Stregkode")) {
            layout.setText(name, sample.barcode);
        } else if (name == QLatin1String("Materialenr")) {
            // Gets the material number even on layouts whose bar code carries the faust number.
            layout.setText(name, materialNumber);
        } else if (c.kind == labels::ComponentKind::RichText) {
            layout.setRichText(name,
                               QStringLiteral("Voksen&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Skøn&nbsp;&nbsp;&nbsp;"
                                              "&nbsp;&nbsp;<b>Bjø</b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;E"));
            // The expected text is written out by hand, as tags and runs of fixed spaces come down
            // to plain words with single spaces. The continue keeps the markup from being read
            // back below.
            sample.printedTexts << QStringLiteral("Voksen Skøn Bjø E");
            continue;
        } else if (sampleTexts().contains(name) &&
                   !(name == QLatin1String("BibNavn") && hasFixedLibraryName(layout.className()))) {
            // Reached only for names in the table. Other components keep their design text and are
            // still counted below.
            layout.setText(name, sampleTexts().value(name));
        }
        // Looked up after the text has been set, so the sample gets what the layout now holds.
        const labels::LabelComponent& filled = layout.component(name);
        // The bar code's value is left out here because it is returned in sample.barcode. A memo
        // adds its lines, and components of other kinds add nothing.
        if (filled.kind == labels::ComponentKind::Text && name != QLatin1String("Stregkode"))
            sample.printedTexts << filled.text;
        else if (filled.kind == labels::ComponentKind::Memo)
            sample.printedTexts << filled.lines;
    }
    return sample;
}
