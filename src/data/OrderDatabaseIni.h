#pragma once

#include "data/IniFile.h"
#include "data/OrderDatabaseSettings.h"

namespace etiketpost::data {

// The [OrderDatabase] keys of a program's INI file, over the program's own defaults. A number that is
// none throws ConversionError.
OrderDatabaseSettings readOrderDatabaseSettings(const IniFile& ini, OrderDatabaseSettings settings);

} // namespace etiketpost::data
