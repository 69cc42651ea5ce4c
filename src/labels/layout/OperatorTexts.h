#pragma once

#include <QString>

// What the label layouts tell the operator, in the station's own words. %1, %2, ... stand for what each
// text names.
namespace etiketpost::labels::texts {

// Ends every reason a label did not leave for its printer.
inline const QString labelNotPrinted = QStringLiteral("%1 Etiketten er ikke udskrevet.");
inline const QString noSuchLabel = QStringLiteral("Etiketten %1 findes ikke");
inline const QString noSuchComponent = QStringLiteral("Etiketten %1 har intet felt %2");
inline const QString layoutFileUnusable = QStringLiteral("Etiketfilen %1 kan ikke bruges: %2");
inline const QString layoutFileUnreadable = QStringLiteral("Etiketfilen %1 kan ikke læses: %2");
inline const QString layoutFileComponentMissing = QStringLiteral("feltet %1 findes ikke");
inline const QString layoutFilePictureUnreadable = QStringLiteral("billedet %1 kan ikke læses");
inline const QString layoutFileUnknownKey = QStringLiteral("ukendt nøgle \"%1\"");

} // namespace etiketpost::labels::texts
