#pragma once

#include "engine/CopyLabelRecord.h"
#include "engine/Station.h"

#include <QFlags>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace etiketpost::labels {
class LabelLayout;
} // namespace etiketpost::labels

namespace etiketpost::engine {

class LabelContent;

// Pieces that several label fills share.

// The parts joined by that many blanks.
QString joinedWithBlanks(const QStringList& parts, int blanks);
// Branch, department, shelving and sub-shelving joined by that many blanks.
QString locationLine(const CopyLabelRecord& record, int blanks);
// True when the type's second character is the letter.
bool secondCharacterIs(const QString& type, QChar letter);

// The texts of several components at once.
void setTexts(labels::LabelLayout& layout, std::initializer_list<std::pair<const char*, QString>> texts);

// The standard family's option boxes: the first line and the title in 9 points instead of 10, and (with
// both, for the layouts that honour all three) the divider line printed or left out.
void applyFirstLineSize(labels::LabelLayout& layout, const LabelOptions& options);
void applyTitleSize(labels::LabelLayout& layout, const LabelOptions& options);
void applyStandardOptions(labels::LabelLayout& layout, const LabelOptions& options);

// What most layouts print alike; a layout that prints one of them its own way leaves it out.
enum class CopyText {
    MaterialNumber = 0x1, // as bar code (Stregkode) and as text (Materialenr)
    Faust = 0x2,
    LibraryName = 0x4, // BibNavn
    Title = 0x8,       // Bibliografisk
};
Q_DECLARE_FLAGS(CopyTexts, CopyText)
Q_DECLARE_OPERATORS_FOR_FLAGS(CopyTexts)
inline constexpr CopyTexts everyCopyText{CopyText::MaterialNumber, CopyText::Faust, CopyText::LibraryName,
                                         CopyText::Title};

void setCopyTexts(labels::LabelLayout& layout, LabelContent& content, CopyTexts which = everyCopyText);

} // namespace etiketpost::engine
