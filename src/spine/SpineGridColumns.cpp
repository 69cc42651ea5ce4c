/*
 * Fixed layout of the spine job grid, handed out as a view of static data. The two colour codes
 * are listed but hidden, so of the two columns titled "Farve" only the colour's name shows. Faust
 * has width 0 and is still visible.
 */
#include "spine/SpineGridColumns.h"
#include "data/SpineJobColumns.h"

namespace etiketpost::spine {

namespace column = data::spineJobColumn;

namespace {

constexpr SpineGridColumn columns[] = {
    {column::antal, "Antal", 30, true},        {column::faust, "Faust/ISBN", 0, true},
    {column::farvenavn, "Farve", 47, true},    {column::rygfarve, "Farve", 0, false},
    {column::skriftfarve, "Skrift", 0, false}, {column::hojde, "Højde", 35, true},
    {column::tykkelse, "Tykkelse", 52, true},  {column::skriftstorelse, "Skrift Str", 32, true},
    {column::signatur, "Signatur", 103, true}, {column::forfatter, "Forfatter", 201, true},
    {column::rygtekst, "Rygtekst", 280, true},
};

} // namespace

std::span<const SpineGridColumn> spineGridColumns() {
    return columns;
}

} // namespace etiketpost::spine
