#pragma once

#include <QCoreApplication>

namespace etiketpost::app {

// Qt's own Danish texts (qtbase_da, from Debian's qt6-translations-l10n) for the standard buttons and
// dialogs, so that the reader's question offers "Prøv igen" and "Annuller", not "Retry" and "Cancel".
// False when they are not installed; the buttons then speak English.
bool installQtDanishTexts(QCoreApplication& app);

} // namespace etiketpost::app
