#pragma once

#include <QString>

// What painting a label tells the operator about its bar code, in the station's own words. %1, %2, ...
// stand for what each text names.
namespace etiketpost::labels::texts {

inline const QString barcodeUnreadable = QStringLiteral("Stregkoden på etiketten %1 kan ikke læses som %2");
inline const QString barcodeReadAs = QStringLiteral("den læses som %1");
inline const QString barcodeTooLong = QStringLiteral("den er for lang til feltet %1");
inline const QString notACode39Character = QStringLiteral("Code 39 har ikke tegnet \"%1\"");
inline const QString code39Refused = QStringLiteral("Code 39 kan ikke bære den (%1)");

} // namespace etiketpost::labels::texts
