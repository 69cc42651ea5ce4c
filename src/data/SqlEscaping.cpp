/*
 * Copies the text character by character, the backslash going in first: a"b becomes a\"b.
 */
#include "data/SqlEscaping.h"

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

} // namespace etiketpost::data
