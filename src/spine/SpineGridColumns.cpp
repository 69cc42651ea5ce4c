#include "spine/SpineGridColumns.h"

namespace etiketpost::spine {

namespace {

constexpr SpineGridColumn columns[] = {
    {"antal", "Antal", 30, true},        {"faust", "Faust/ISBN", 0, true},
    {"farvenavn", "Farve", 47, true},    {"rygfarve", "Farve", 0, false},
    {"skriftfarve", "Skrift", 0, false}, {"hojde", "Højde", 35, true},
    {"tykkelse", "Tykkelse", 52, true},  {"skriftstorelse", "Skrift Str", 32, true},
    {"signatur", "Signatur", 103, true}, {"forfatter", "Forfatter", 201, true},
    {"rygtekst", "Rygtekst", 280, true},
};

} // namespace

std::span<const SpineGridColumn> spineGridColumns() {
    return columns;
}

} // namespace etiketpost::spine
