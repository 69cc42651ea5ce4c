#pragma once

#include <QString>

namespace etiketpost::spine {

// Texts of a spine job made from its author and spine text.

// The label text: the author on a line of its own, then the spine text; a spine text of the form
// "given names surname: title" becomes "surname, given names" on one line and the title on the next.
// Lines end with CR LF.
QString jobLabelText(const QString& author, const QString& spineText);

// How many characters the spine carries: the spine text, and the author with a separating blank.
int spineCharacterCount(const QString& author, const QString& spineText);

} // namespace etiketpost::spine
