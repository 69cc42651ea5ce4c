#pragma once

#include <QString>

class TDM;

// The title's week in the national bibliography as week/year: a stored "1917" (yyww) gives "17/19";
// any other stored value unchanged; empty without a title.
QString DbfWeekText(TDM& dm, const QString& faust);
