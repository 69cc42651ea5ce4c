/*
 * Reads settings from an INI file through QSettings, which ends an unquoted value at a semicolon.
 * The constructor therefore scans the file a second time and keeps such values whole; text looks
 * there first, and number builds on text. Problems gather in a list instead of being thrown, and
 * the caller gets the fallback.
 */
#include "data/IniFile.h"

#include "data/OperatorTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace etiketpost::data {

namespace {

bool isComment(const QString& line) {
    return line.startsWith(u';') || line.startsWith(u'#');
}

// Why the file at `path` cannot be read, or empty when it can (or is not there at all).
QString unreadableFile(const QString& path) {
    const QFileInfo file(path);
    // A missing file is no problem: every setting then takes its fallback.
    if (!file.exists())
        return {};
    if (file.isDir())
        return texts::configIsFolder.arg(path);
    if (!file.isReadable())
        return texts::configUnreadable.arg(path);
    return {};
}

} // namespace

IniFile::IniFile(const QString& path) : path_(path), settings_(path, QSettings::IniFormat) {
    if (const QString unreadable = unreadableFile(path); !unreadable.isEmpty()) {
        problems_ << SettingProblem{QString(), unreadable};
        return;
    }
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
            groups_.insert(group);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips a line without an equals sign or without a key before it.
        if (equals <= 0)
            continue;
        // Splits at the first equals sign only: "key=a=b;c" gives the value "a=b;c".
        const QString value = line.mid(equals + 1).trimmed();
        // Quoted values stay with QSettings, which keeps semicolons inside quotes. A key written
        // twice keeps its later value here.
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

// An absent key gives the fallback silently; a present but unusable value also records a problem,
// again at each call. The fallback itself is not checked against the range.
int IniFile::number(const QString& key, int fallback, int minimum, int maximum) const {
    if (!settings_.contains(key))
        return fallback;
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString written = text(key, QString());
    // Tells the two messages apart: "12a" is no whole number, while twenty nines match the pattern
    // but overflow toLongLong and count as out of range.
    const bool isWholeNumber = wholeNumber.match(written).hasMatch();
    bool fits = false;
    const qlonglong value = written.toLongLong(&fits);
    // Compared as 64 bits, so a value too large for int is refused before the cast could change
    // it.
    if (isWholeNumber && fits && value >= minimum && value <= maximum)
        return static_cast<int>(value);
    const QString group = key.section(u'/', 0, 0);
    problems_ << SettingProblem{
        group, texts::settingNotANumber.arg(path_, group, key.section(u'/', 1), written,
                                            isWholeNumber ? texts::numberOutOfRange : texts::notAWholeNumber,
                                            QString::number(minimum), QString::number(maximum))};
    return fallback;
}

} // namespace etiketpost::data
