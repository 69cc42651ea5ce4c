#pragma once

#include <QString>

namespace etiketpost::data {

// How the catalogue's numbers are shown on labels and spines.

// 12345678 -> "1 234 567 8"; any other length unchanged.
QString FormatFaust(const QString& faust);
// "1905" -> "2019/05", "7601" -> "1976/01"; any other length unchanged. Throws ConversionError.
QString FormatDbfUge(const QString& yearWeek);

} // namespace etiketpost::data
