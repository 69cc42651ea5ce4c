#pragma once

#include <QFont>

// Makes the fonts the windows were designed with (MS Sans Serif, Tahoma) available where the system
// does not offer them itself, as on Linux with the Wine fonts installed.
void registerDesignFonts();

// The windows' font: MS Sans Serif 8 (11 pixels high at 96 dots per inch).
QFont designFont();
