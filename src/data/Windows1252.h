#pragma once

#include <QString>

namespace etiketpost::data {

// The first character that Windows-1252 has no byte for, empty when there is none. The order
// database's latin1 columns, the plotter file and the reader plug-in all hold Windows-1252 text.
QString firstCharacterOutsideWindows1252(const QString& text);

} // namespace etiketpost::data
