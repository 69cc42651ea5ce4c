#pragma once

#include <QLatin1StringView>
#include <QString>
#include <span>

namespace etiketpost::spine {

// The ERP preparation codes that give a spine job a value as it stands, and where it goes.
enum class ErpValue { Code, Text };

enum class ErpTarget {
    Column,       // a column of the job
    ShelvingLine, // the label text's first line
    AuthorLine,   // its second line
    TitleLine,    // its last line
};

struct ErpSpineCode {
    const char* code; // UTF-8
    ErpValue value;
    ErpTarget target;
    QLatin1StringView column; // for ErpTarget::Column
    // Title information gives way to the title table when "Brug altid Danbib" is on.
    bool titleInformation;
};

// Colour ("PFARVE") and thickness ("TYKKELSE") go through their print values and are not listed.
std::span<const ErpSpineCode> erpSpineCodes();

} // namespace etiketpost::spine
