#include "data/TextHelpers.h"

#include "data/CatalogueTerms.h"
#include "data/StationError.h"

#include <QList>
#include <QStringEncoder>

namespace etiketpost::data {

QString EscapeSql(const QString& text) {
    QString result;
    result.reserve(text.size() * 2);
    for (QChar c : text) {
        if (c == u'\\' || c == u'"')
            result += u'\\';
        result += c;
    }
    return result;
}

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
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

int ToInteger(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || text.trimmed().isEmpty())
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QString MaterialCheckDigit(const QString& nineDigits) {
    if (nineDigits.size() != 9)
        return {};
    static constexpr int weights[9] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += weights[i] * ToInteger(nineDigits.mid(i, 1));
    const int c = 11 - sum % 11;
    const int digit = c == 10 ? 1 : c == 11 ? 0 : c;
    return QString::number(digit);
}

QString FormatFaust(const QString& faust) {
    if (faust.size() != faustLength)
        return faust;
    return faust.left(1) + u' ' + faust.mid(1, 3) + u' ' + faust.mid(4, 3) + u' ' + faust.mid(7, 1);
}

QString FormatDbfUge(const QString& yearWeek) {
    if (yearWeek.size() != 4)
        return yearWeek;
    const int year = ToInteger(yearWeek.left(2));
    return (year < 76 ? QStringLiteral("20") : QStringLiteral("19")) + yearWeek.left(2) + u'/' +
           yearWeek.mid(2);
}

QString InvertName(const QString& name) {
    const qsizetype p = name.indexOf(u',');
    if (p < 0)
        return name;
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

QString firstCharacterOutsideWindows1252(const QString& text) {
    QStringEncoder whole("Windows-1252");
    const QByteArray bytes = whole.encode(text); // encodes only when converted
    if (!whole.hasError())
        return {};
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        QStringEncoder encoder("Windows-1252");
        const QByteArray byte = encoder.encode(character);
        if (encoder.hasError())
            return character;
    }
    return {};
}

} // namespace etiketpost::data
