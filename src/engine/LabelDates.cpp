#include "engine/LabelDates.h"

namespace etiketpost::engine {

namespace {

// Qt date formats: no locale enters them, and '/' and '-' print as themselves.
QString formatOf(LabelDate pattern) {
    switch (pattern) {
    case LabelDate::None:
        break;
    case LabelDate::MonthYear:
        return QStringLiteral("MMyy");
    case LabelDate::YearMonthDay:
        return QStringLiteral("yyMMdd");
    case LabelDate::MonthDashYear:
        return QStringLiteral("MM-yyyy");
    case LabelDate::DayMonthYear:
        return QStringLiteral("dd-MM-yyyy");
    case LabelDate::DaySlashes:
        return QStringLiteral("dd/MM/yy");
    case LabelDate::YearDashMonth:
        return QStringLiteral("yyyy-MM");
    case LabelDate::Year:
        return QStringLiteral("yyyy");
    }
    return {};
}

} // namespace

QString labelDateText(LabelDate pattern, const QDate& date) {
    return pattern == LabelDate::None ? QString() : date.toString(formatOf(pattern));
}

} // namespace etiketpost::engine
