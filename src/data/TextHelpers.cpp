/*
 * Trims, filters and converts station text, each function working from its arguments alone.
 */
#include "data/TextHelpers.h"

#include "data/StationError.h"

#include <QList>

namespace etiketpost::data {

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    // A text of blanks only ends up empty: three blanks give first 3 and last 2, so mid gets
    // length 0.
    qsizetype last = text.size() - 1;
    while (last >= first && (text[last] == u' ' || text[last] == u'_'))
        --last;
    return text.mid(first, last - first + 1);
}

QString StripControlChars(const QString& text) {
    QString result;
    for (QChar c : text)
        if (c.unicode() >= 32)
            result += c;
    return result;
}

// Blanks around the digits are accepted; a number too large for int fails as letters do. The error
// quotes the text untrimmed.
int ToInteger(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || text.trimmed().isEmpty())
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QString InvertName(const QString& name) {
    const qsizetype p = name.indexOf(u',');
    if (p < 0)
        return name;
    // p + 2 steps over the comma and the blank after it: in "Andersen, H.C." p is 8 and the given
    // names start at 10.
    return TrimBlanks(name.mid(p + 2, 99) + u' ' + name.left(p));
}

QString HashToLineBreak(const QString& text) {
    const qsizetype p = text.indexOf(u'#');
    if (p < 0)
        return text;
    return text.left(p) + QChar(13) + text.mid(p + 1, 999);
}

QString ReplaceChar(const QString& text, QChar from, QChar to) {
    QString result = text;
    result.replace(from, to);
    return result;
}

QString FoldAsciiLower(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return result;
}

} // namespace etiketpost::data
