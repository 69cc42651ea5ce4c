#include "data/IniFile.h"

#include <QFile>
#include <QStringList>

namespace etiketpost::data {

namespace {

bool isComment(const QString& line) {
    return line.startsWith(u';') || line.startsWith(u'#');
}

} // namespace

IniFile::IniFile(const QString& path) : settings_(path, QSettings::IniFormat) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QString group;
    for (const QString& rawLine : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || isComment(line))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString value = line.mid(equals + 1).trimmed();
        if (!value.startsWith(u'"') && value.contains(u';'))
            writtenWithSemicolon_.insert(group + u'/' + line.left(equals).trimmed(), value);
    }
}

QString IniFile::text(const QString& key, const QString& fallback) const {
    const auto written = writtenWithSemicolon_.constFind(key);
    if (written != writtenWithSemicolon_.constEnd())
        return *written;
    const QVariant value = settings_.value(key, fallback);
    // An unquoted comma splits a value into a list ("sql01,1433", a password); put it back.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
}

} // namespace etiketpost::data
