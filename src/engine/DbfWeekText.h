#pragma once

#include "data/TitleRow.h"

#include <QString>

namespace etiketpost::engine {

// The title's week in the national bibliography as week/year: a stored "1917" (yyww) gives "17/19";
// any other stored value unchanged; empty without a title.
QString DbfWeekText(const data::TitleRow& title);

} // namespace etiketpost::engine
