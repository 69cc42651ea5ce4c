#pragma once

#include <QDate>
#include <QString>

namespace etiketpost::engine {

// The date texts of the labels, shown here for 22 May 2019. Every part has two digits with leading
// zeros, four for a full year; separators are literal whatever the system's own date separator.
enum class LabelDate {
    None,          // empty
    MonthYear,     // "mmyy": 0519
    YearMonthDay,  // "yymmdd": 190522
    MonthDashYear, // "mm-yyyy": 05-2019
    DayMonthYear,  // "dd-mm-yyyy": 22-05-2019
    DaySlashes,    // 22/05/19
    YearDashMonth, // 2019-05
    Year,          // 2019
};

QString labelDateText(LabelDate pattern, const QDate& date);

} // namespace etiketpost::engine
