#pragma once

namespace etiketpost::labels {

// Makes the fonts that the layouts name available. Windows has Tahoma; elsewhere it is taken from the
// Wine fonts (Debian's fonts-wine) when the system does not know it, so that labels wrap as designed.
// Arial and Courier New come through the system's font aliases (Liberation fonts).
void registerLabelFonts();

} // namespace etiketpost::labels
