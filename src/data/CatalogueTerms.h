#pragma once

#include <QLatin1String>
#include <QtGlobal>

namespace etiketpost::data {

// Terms of the catalogue that several layers test against.

// A faust number, the key of the title table, has this many characters; a shorter key names no title
// for the look-ups of a single column.
inline constexpr qsizetype faustLength = 8;

// A shelf mark of "sk" stands for none: it never goes on a label or a spine.
inline constexpr QLatin1String placeholderShelfMark("sk");

} // namespace etiketpost::data
