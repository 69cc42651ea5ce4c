#include "data/Windows1252.h"

#include <QList>
#include <QStringEncoder>

namespace etiketpost::data {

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
