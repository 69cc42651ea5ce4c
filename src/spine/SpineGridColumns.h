#pragma once

#include <QLatin1StringView>
#include <QString>
#include <span>

namespace etiketpost::spine {

// One column of the spine job grid: the plotryg field it shows, its title and width in pixels
// (0: the grid's default width). Titles are UTF-8.
struct SpineGridColumn {
    QLatin1StringView field;
    const char* title;
    int width;
    bool shown;
};

// The grid's columns in display order; fields not listed are not shown.
std::span<const SpineGridColumn> spineGridColumns();

} // namespace etiketpost::spine
