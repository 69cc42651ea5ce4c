#pragma once

#include <QString>
#include <array>

namespace etiketpost::labels {
class LabelLayout;
} // namespace etiketpost::labels

namespace etiketpost::engine {

class LabelContent;

// One row of the label type table: which effective label types it takes, the layout it fills and
// prints, and whether the tag is written afterwards.
struct LabelRule {
    enum class Match { Equals, BeginsWith };

    Match match;
    std::array<const char*, 3> types; // any of them; unused places stay empty
    const char* layout;
    bool writesTag;
    void (*fill)(labels::LabelLayout& layout, LabelContent& content);

    bool matches(const QString& type) const;
};

// The first rule, in the table's order, that takes the type; none when no layout is made for it.
const LabelRule* findLabelRule(const QString& type);

} // namespace etiketpost::engine
