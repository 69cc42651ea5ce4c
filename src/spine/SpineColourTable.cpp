#include "spine/SpineColourTable.h"

#include "data/BoundQuery.h"
#include "data/TextHelpers.h"

namespace etiketpost::spine {

QStringList SpineColourTable::names() const {
    QSqlQuery q = data::runBound(db_, QStringLiteral("SELECT navn FROM plotfarver ORDER BY id"));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<SpineColour> SpineColourTable::colour(const QString& name) const {
    QSqlQuery q = data::runBound(
        db_, QStringLiteral("SELECT grundfarve, skriftfarve, navn FROM plotfarver WHERE navn = ?"), {name});
    if (!q.next())
        return std::nullopt;
    return SpineColour{data::StripControlChars(q.value(0).toString()),
                       data::StripControlChars(q.value(1).toString()),
                       data::StripControlChars(q.value(2).toString())};
}

QString SpineColourTable::nameOfErpCode(const QString& code) const {
    return data::firstValue(db_, QStringLiteral("SELECT navn FROM plotfarver WHERE navkode = ? ORDER BY id"),
                            {code})
        .toString();
}

} // namespace etiketpost::spine
