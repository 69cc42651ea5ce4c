#pragma once

#include <QHash>
#include <QSettings>
#include <QString>

namespace etiketpost::data {

// The station's INI file, read as its keys are written. QSettings would end an unquoted value at its
// first ";" (a comment to it) and split it at each ","; an ODBC connection string written as ODBC
// strings always are ("DRIVER=FreeTDS;Server=sql01;Database=Lagris") would silently lose all but its
// first part. So a value written without quotes is taken whole, exactly as it stands; a value in
// double quotes is read with QSettings' quoting and escapes.
class IniFile {
public:
    explicit IniFile(const QString& path);

    // The value of "Group/Key", or the fallback when the file does not set it.
    QString text(const QString& key, const QString& fallback) const;

private:
    QSettings settings_;
    // Unquoted values that hold a ";", by "Group/Key", as written.
    QHash<QString, QString> writtenWithSemicolon_;
};

} // namespace etiketpost::data
