#pragma once

#include "data/IniFile.h"
#include "data/OrderDatabaseSettings.h"

namespace etiketpost::data {

// Time-outs are whole seconds up to an hour. None is 0 or below: the client would take that as no
// time-out at all, and a server that stops answering would hold the program for as long as it does.
constexpr int longestWaitSeconds = 3600;

// The [OrderDatabase] keys of a program's INI file, over the program's own defaults. A number that is
// none, or out of its range, keeps its default and is among the file's problems.
OrderDatabaseSettings readOrderDatabaseSettings(const IniFile& ini, OrderDatabaseSettings settings);

} // namespace etiketpost::data
