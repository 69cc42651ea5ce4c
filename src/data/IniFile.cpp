#include "data/IniFile.h"

#include "data/IniValue.h"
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

QString faultText(const IniValue& value) {
    switch (value.fault) {
    case IniValueFault::UnclosedQuote:
        return texts::iniQuoteNotClosed;
    case IniValueFault::TrailingBackslash:
        return texts::iniTrailingBackslash;
    case IniValueFault::UnknownEscape:
        return texts::iniUnknownEscape.arg(value.escape);
    case IniValueFault::None:
        break;
    }
    return {};
}

} // namespace

IniFile::IniFile(const QString& path) : path_(path) {
    if (const QString unreadable = unreadableFile(path); !unreadable.isEmpty()) {
        problems_ << SettingProblem{QString(), unreadable};
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xfeff)))
        content.remove(0, 1);
    const QStringList lines = content.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        readLine(lines[i].trimmed(), int(i) + 1);
}

void IniFile::readLine(const QString& line, int lineNumber) {
    if (line.isEmpty() || isComment(line))
        return;
    const auto problem = [this, lineNumber](const QString& text) {
        problems_ << SettingProblem{QString(),
                                    texts::iniLineProblem.arg(path_, QString::number(lineNumber), text)};
    };
    if (line.startsWith(u'[')) {
        if (!line.endsWith(u']')) {
            group_.clear();
            problem(texts::iniGroupNotClosed);
            return;
        }
        group_ = line.mid(1, line.size() - 2).trimmed();
        groups_.insert(group_);
        return;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) {
        problem(texts::iniNotKeyValue);
        return;
    }
    const QString key = line.left(equals).trimmed();
    const QString fullKey = group_.isEmpty() ? key : group_ + u'/' + key;
    if (const auto earlier = lineOfKey_.constFind(fullKey); earlier != lineOfKey_.constEnd()) {
        problem(texts::iniKeyTwice.arg(group_, key, QString::number(*earlier)));
        return;
    }
    lineOfKey_.insert(fullKey, lineNumber);
    const IniValue value = readIniValue(line.mid(equals + 1).trimmed());
    if (value.fault != IniValueFault::None) {
        problem(texts::iniValueProblem.arg(group_, key, faultText(value)));
        return;
    }
    values_.insert(fullKey, value.text);
}

QString IniFile::text(const QString& key, const QString& fallback) const {
    return values_.value(key, fallback);
}

int IniFile::number(const QString& key, int fallback, int minimum, int maximum) const {
    if (!values_.contains(key))
        return fallback;
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString written = text(key, QString());
    const bool isWholeNumber = wholeNumber.match(written).hasMatch();
    bool fits = false;
    const qlonglong value = written.toLongLong(&fits);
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
