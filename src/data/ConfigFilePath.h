#pragma once

#include <QString>

namespace etiketpost::data {

// Where a program of the station finds its INI file: the path in the environment variable when it is
// set, else the file beside the program when one stands there, else the file under /etc/etiketpost,
// where the Debian package installs it.
QString configFilePath(const char* environmentVariable, const QString& fileName);

} // namespace etiketpost::data
