#pragma once

#include <QString>

namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data

namespace etiketpost::engine {

// The title's week in the national bibliography as week/year: a stored "1917" (yyww) gives "17/19";
// any other stored value unchanged; empty without a title.
QString DbfWeekText(data::TDM& dm, const QString& faust);

} // namespace etiketpost::engine
