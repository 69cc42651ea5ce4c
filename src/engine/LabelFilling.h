#pragma once

#include "engine/CopyLabelRecord.h"
#include "engine/Station.h"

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

// What most layouts print alike: the material number as bar code and as text, the faust number, the
// library name and the title text.
void setCopyTexts(labels::LabelLayout& layout, LabelContent& content);

} // namespace etiketpost::engine
