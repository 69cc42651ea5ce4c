/*
 * Constant table that sends each ERP text or code to a job column or label line;
 * SpineJobEnrichment walks it for every preparation row. Only column targets name a column, and
 * RYGTEXT1 feeds signatur, not rygtekst. HØJDE alone is kept when the title table takes over.
 */
#include "spine/ErpSpineCodes.h"
#include "data/SpineJobColumns.h"

namespace etiketpost::spine {

namespace column = data::spineJobColumn;

namespace {

constexpr ErpSpineCode codes[] = {
    {"HØJDE", ErpValue::Text, ErpTarget::Column, column::hojde, false},
    {"RYGTEXT3", ErpValue::Text, ErpTarget::Column, column::rygtekst, true},
    {"RYGTEXT1", ErpValue::Text, ErpTarget::Column, column::signatur, true},
    {"LABEL_OPHAV", ErpValue::Text, ErpTarget::AuthorLine, {}, true},
    {"LABEL_TITLE", ErpValue::Text, ErpTarget::TitleLine, {}, true},
    {"LABEL_OPST", ErpValue::Text, ErpTarget::ShelvingLine, {}, true},
    {"DK5_OPS", ErpValue::Code, ErpTarget::Column, column::sortering, true},
};

} // namespace

std::span<const ErpSpineCode> erpSpineCodes() {
    return codes;
}

} // namespace etiketpost::spine
