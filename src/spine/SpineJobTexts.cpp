#include "spine/SpineJobTexts.h"

namespace etiketpost::spine {

namespace {

const QString lineBreak = QStringLiteral("\r\n");
// The title after the colon is taken up to this many characters.
constexpr qsizetype titleLength = 999;

} // namespace

QString jobLabelText(const QString& author, const QString& spineText) {
    QString text = author.isEmpty() ? QString() : author + lineBreak;
    if (spineText.isEmpty())
        return text;
    const qsizetype colon = spineText.indexOf(u':');
    if (colon < 0)
        return text + spineText + lineBreak;
    const qsizetype blank = spineText.lastIndexOf(u' ', colon);
    const QString surname = spineText.mid(blank + 1, colon - blank - 1);
    const QString givenNames = blank < 0 ? QString() : spineText.left(blank);
    // The blank after the colon is dropped; a title right after the colon keeps its first letter.
    const qsizetype titleStart = spineText.mid(colon + 1, 1) == u" " ? colon + 2 : colon + 1;
    return text + surname + QStringLiteral(", ") + givenNames + lineBreak +
           spineText.mid(titleStart, titleLength);
}

int spineCharacterCount(const QString& author, const QString& spineText) {
    return static_cast<int>(spineText.size() + (author.isEmpty() ? 0 : author.size() + 1));
}

} // namespace etiketpost::spine
