#pragma once

#include <QString>

namespace etiketpost::data {

// A backslash before every backslash and every double quote, for a double-quoted MySQL literal.
QString EscapeSql(const QString& text);

} // namespace etiketpost::data
