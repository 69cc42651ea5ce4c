/*
 * Sets separators into catalogue numbers for display, and returns text of an unexpected length
 * untouched.
 */
#include "data/CatalogueFormats.h"

#include "data/CatalogueTerms.h"
#include "data/TextHelpers.h"

namespace etiketpost::data {

QString FormatFaust(const QString& faust) {
    if (faust.size() != faustLength)
        return faust;
    return faust.left(1) + u' ' + faust.mid(1, 3) + u' ' + faust.mid(4, 3) + u' ' + faust.mid(7, 1);
}

QString FormatDbfUge(const QString& yearWeek) {
    if (yearWeek.size() != 4)
        return yearWeek;
    const int year = ToInteger(yearWeek.left(2));
    // The two-digit year turns at 76: "7552" gives "2075/52", while "7601" gives "1976/01".
    return (year < 76 ? QStringLiteral("20") : QStringLiteral("19")) + yearWeek.left(2) + u'/' +
           yearWeek.mid(2);
}

} // namespace etiketpost::data
