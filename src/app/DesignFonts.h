#pragma once

// Makes the fonts the windows were designed with (MS Sans Serif, Tahoma) available where the system
// does not offer them itself, as on Linux with the Wine fonts installed.
void registerDesignFonts();
