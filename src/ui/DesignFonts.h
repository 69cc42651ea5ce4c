#pragma once

#include <QFont>

namespace etiketpost::ui {

// Makes the fonts the windows were designed with (MS Sans Serif, Tahoma) available where the system
// does not offer them itself, as on Linux with the Wine fonts installed.
void registerDesignFonts();

// The windows' font: MS Sans Serif 8 (11 pixels high at 96 dots per inch).
QFont designFont();

// The windows' font where it is drawn larger than 8 points: MS Sans Serif has no larger sizes, and Windows
// draws it in its scalable twin, which looks like Arial.
QFont scalableDesignFont(int pointSize);

} // namespace etiketpost::ui
