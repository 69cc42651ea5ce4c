#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QSettings>
#include <QString>

namespace etiketpost::data {

// Something in the INI file that keeps the station from using it as written.
struct SettingProblem {
    QString group; // the group it concerns ("OrderDatabase"); empty for the file itself
    QString text;  // in the station's words, naming the file
};

// The station's INI file, read as its keys are written. QSettings would end an unquoted value at its
// first ";" (a comment to it) and split it at each ","; an ODBC connection string written as ODBC
// strings always are ("DRIVER=FreeTDS;Server=sql01;Database=Lagris") would silently lose all but its
// first part. So a value written without quotes is taken whole, exactly as it stands; a value in
// double quotes is read with QSettings' quoting and escapes.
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

    // What the file itself and the numbers read so far have against them, in the order found.
    const QList<SettingProblem>& problems() const { return problems_; }

private:
    QString path_;
    QSettings settings_;
    QSet<QString> groups_;
    // Unquoted values that hold a ";", by "Group/Key", as written.
    QHash<QString, QString> writtenWithSemicolon_;
    // Reading a number records what is wrong with it; the file itself does not change.
    mutable QList<SettingProblem> problems_;
};

} // namespace etiketpost::data
