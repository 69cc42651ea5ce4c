#include "engine/LabelFilling.h"

#include "engine/LabelContent.h"
#include "labels/layout/LabelLayout.h"

namespace etiketpost::engine {

namespace {

constexpr double smallPoints = 9;
constexpr double normalPoints = 10;

} // namespace

QString joinedWithBlanks(const QStringList& parts, int blanks) {
    return parts.join(QString(blanks, u' '));
}

QString locationLine(const CopyLabelRecord& record, int blanks) {
    return joinedWithBlanks({record.location.filial, record.location.afdeling, record.location.opstilling,
                             record.location.delopstilling},
                            blanks);
}

bool secondCharacterIs(const QString& type, QChar letter) {
    return type.size() >= 2 && type[1] == letter;
}

void setTexts(labels::LabelLayout& layout, std::initializer_list<std::pair<const char*, QString>> texts) {
    for (const auto& [name, text] : texts)
        layout.setText(QString::fromLatin1(name), text);
}

void applyFirstLineSize(labels::LabelLayout& layout, const LabelOptions& options) {
    layout.setFontSize(QStringLiteral("Linie1"), options.lilleTop ? smallPoints : normalPoints);
}

void applyTitleSize(labels::LabelLayout& layout, const LabelOptions& options) {
    layout.setFontSize(QStringLiteral("Bibliografisk"), options.lilleTekst ? smallPoints : normalPoints);
}

void applyStandardOptions(labels::LabelLayout& layout, const LabelOptions& options) {
    applyFirstLineSize(layout, options);
    applyTitleSize(layout, options);
    layout.setVisible(QStringLiteral("Linie"), options.streg);
}

void setCopyTexts(labels::LabelLayout& layout, LabelContent& content, CopyTexts which) {
    const CopyLabelRecord& r = content.record();
    if (which.testFlag(CopyText::MaterialNumber))
        setTexts(layout, {{"Stregkode", r.materialenr}, {"Materialenr", r.materialenr}});
    if (which.testFlag(CopyText::Faust))
        layout.setText(QStringLiteral("Faust"), r.faust);
    if (which.testFlag(CopyText::LibraryName))
        layout.setText(QStringLiteral("BibNavn"), content.profile().bibnavn);
    if (which.testFlag(CopyText::Title))
        layout.setText(QStringLiteral("Bibliografisk"), content.titleText());
}

} // namespace etiketpost::engine
