#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace etiketpost::data {

// Something in the INI file that keeps the station from using it as written.
struct SettingProblem {
    QString group; // the group it concerns ("OrderDatabase"); empty for the file itself
    QString text;  // in the station's words, naming the file
};

// A program's INI file, read as its keys are written or refused. The values follow the quoting of
// Qt's INI files (readIniValue), so the files QSettings wrote and read stay good; what it would read
// as something else is a problem naming the file and the line: a quote left open (QSettings lets it
// swallow every later line), a line that is neither "[group]", "key=value" nor a comment, a group
// header without its "]", a key given twice in its group (which of the two was meant?), and the
// escapes of readIniValue. A file with such a problem is not used: every group counts as misread.
class IniFile {
public:
    // A path that is there but is no readable file (a folder, no right to read it) is a problem; a
    // missing file is not: every key then takes its default.
    explicit IniFile(const QString& path);

    const QString& path() const { return path_; }
    // True when the file has a line "[group]".
    bool hasGroup(const QString& group) const { return groups_.contains(group); }

    // The value of "Group/Key", or the fallback when the file does not set it.
    QString text(const QString& key, const QString& fallback) const;
    // The whole number of "Group/Key" from minimum to maximum, or the fallback when the file does not
    // set the key. A value that is no whole number (an empty one too) or lies outside the range gives
    // the fallback and a problem naming the key, the file and the range: never a guess at what was meant.
    int number(const QString& key, int fallback, int minimum, int maximum) const;

    // What the file itself and the numbers read so far have against them, the file's lines first.
    const QList<SettingProblem>& problems() const { return problems_; }

private:
    void readLine(const QString& line, int lineNumber);

    QString path_;
    QSet<QString> groups_;
    // The group of the lines being read; empty before the first header and after a broken one.
    QString group_;
    // Every value by "Group/Key", and the line it stands on.
    QHash<QString, QString> values_;
    QHash<QString, int> lineOfKey_;
    // Reading a number records what is wrong with it; the file itself does not change.
    mutable QList<SettingProblem> problems_;
};

} // namespace etiketpost::data
