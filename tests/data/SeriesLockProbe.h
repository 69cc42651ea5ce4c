#pragma once

#include "data/OrderDatabaseSettings.h"

// True when another connection holds the lock on the series table: a connection of our own cannot
// get it within a second. When it can, it also moves the table (an update that changes nothing) and
// lets go again at once.
bool seriesTableHeldElsewhere(const etiketpost::data::OrderDatabaseSettings& settings);
