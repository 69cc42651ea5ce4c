#include "engine/LabelFilling.h"

#include "engine/LabelContent.h"
#include "labels/LabelLayout.h"

namespace etiketpost::engine {

namespace {

constexpr double smallPoints = 9;
constexpr double normalPoints = 10;

} // namespace

QString joinedWithBlanks(const QStringList& parts, int blanks) {
    return parts.join(QString(blanks, u' '));
}

QString locationLine(const CopyLabelRecord& record, int blanks) {
    return joinedWithBlanks({record.filial, record.afdeling, record.opstilling, record.delopstilling},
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

void setCopyTexts(labels::LabelLayout& layout, LabelContent& content) {
    const CopyLabelRecord& r = content.record();
    setTexts(layout, {
                         {"Stregkode", r.materialenr},
                         {"Materialenr", r.materialenr},
                         {"Faust", r.faust},
                         {"BibNavn", content.profile().bibnavn},
                         {"Bibliografisk", content.titleText()},
                     });
}

} // namespace etiketpost::engine
