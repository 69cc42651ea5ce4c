#include "data/IniValue.h"

namespace etiketpost::data {

namespace {

// The escapes of one letter, as Qt reads them.
QChar escaped(QChar letter) {
    switch (letter.unicode()) {
    case 'a':
        return QChar(0x07);
    case 'b':
        return QChar(0x08);
    case 'f':
        return QChar(0x0c);
    case 'n':
        return QChar(u'\n');
    case 'r':
        return QChar(u'\r');
    case 't':
        return QChar(u'\t');
    case 'v':
        return QChar(0x0b);
    case '"':
    case '\'':
    case '?':
    case '\\':
        return letter;
    default:
        return QChar();
    }
}

// The digit's value, or -1 when it is no hexadecimal digit.
int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

bool isOctal(QChar c) {
    return c >= u'0' && c <= u'7';
}

// Reads the escape whose letter stands at pos; leaves pos at its last character.
IniValue readEscape(const QString& written, qsizetype& pos, QString& text) {
    const QChar letter = written[pos];
    if (const QChar single = escaped(letter); !single.isNull()) {
        text += single;
        return {};
    }
    if (letter == u'x') {
        uint code = 0;
        while (pos + 1 < written.size() && hexDigit(written[pos + 1]) >= 0)
            code = code * 16 + uint(hexDigit(written[++pos]));
        text += QChar(char16_t(code));
        return {};
    }
    if (isOctal(letter)) {
        uint code = letter.unicode() - u'0';
        for (int digits = 1; digits < 3 && pos + 1 < written.size() && isOctal(written[pos + 1]); ++digits)
            code = code * 8 + (written[++pos].unicode() - u'0');
        text += QChar(char16_t(code));
        return {};
    }
    return {QString(), IniValueFault::UnknownEscape, letter};
}

} // namespace

IniValue readIniValue(const QString& written) {
    if (!written.startsWith(u'"') && written.contains(u';'))
        return {written, IniValueFault::None, QChar()};
    QString text;
    bool quoted = false;
    // Blanks after the last quoted part are outside the value.
    qsizetype keptUpTo = 0;
    for (qsizetype pos = 0; pos < written.size(); ++pos) {
        const QChar c = written[pos];
        if (c == u'\\') {
            if (++pos == written.size())
                return {QString(), IniValueFault::TrailingBackslash, QChar()};
            if (IniValue fault = readEscape(written, pos, text); fault.fault != IniValueFault::None)
                return fault;
            keptUpTo = text.size();
        } else if (c == u'"') {
            quoted = !quoted;
            keptUpTo = text.size();
        } else if (c == u';' && !quoted) {
            break;
        } else {
            text += c;
            if (quoted || !c.isSpace())
                keptUpTo = text.size();
        }
    }
    if (quoted)
        return {QString(), IniValueFault::UnclosedQuote, QChar()};
    text.truncate(keptUpTo);
    return {text, IniValueFault::None, QChar()};
}

} // namespace etiketpost::data
