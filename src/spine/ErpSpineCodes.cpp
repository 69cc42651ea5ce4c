#include "spine/ErpSpineCodes.h"

namespace etiketpost::spine {

namespace {

constexpr ErpSpineCode codes[] = {
    {"HØJDE", ErpValue::Text, ErpTarget::Column, "hojde", false},
    {"RYGTEXT3", ErpValue::Text, ErpTarget::Column, "rygtekst", true},
    {"RYGTEXT1", ErpValue::Text, ErpTarget::Column, "signatur", true},
    {"LABEL_OPHAV", ErpValue::Text, ErpTarget::AuthorLine, nullptr, true},
    {"LABEL_TITLE", ErpValue::Text, ErpTarget::TitleLine, nullptr, true},
    {"LABEL_OPST", ErpValue::Text, ErpTarget::ShelvingLine, nullptr, true},
    {"DK5_OPS", ErpValue::Code, ErpTarget::Column, "sortering", true},
};

} // namespace

std::span<const ErpSpineCode> erpSpineCodes() {
    return codes;
}

} // namespace etiketpost::spine
