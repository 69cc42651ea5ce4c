#include "SpineColourTable.h"

#include "BoundQuery.h"
#include "TextHelpers.h"

QStringList SpineColourTable::names() const {
    QSqlQuery q = runBound(db_, QStringLiteral("SELECT navn FROM plotfarver ORDER BY id"));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<SpineColour> SpineColourTable::colour(const QString& name) const {
    QSqlQuery q = runBound(
        db_, QStringLiteral("SELECT grundfarve, skriftfarve, navn FROM plotfarver WHERE navn = ?"), {name});
    if (!q.next())
        return std::nullopt;
    return SpineColour{StripControlChars(q.value(0).toString()), StripControlChars(q.value(1).toString()),
                       StripControlChars(q.value(2).toString())};
}
