/*
 * Reads the spine colours straight from plotfarver at each call, with no cache between calls.
 * Every query orders by id, so when a name or an ERP code occurs twice the lowest id comes first.
 */
#include "spine/SpineColourTable.h"

#include "data/BoundQuery.h"
#include "data/TextHelpers.h"

namespace etiketpost::spine {

namespace {

// A colour of the columns grundfarve, skriftfarve and navn, in that order.
SpineColour colourOfRow(const QSqlQuery& row) {
    // Values are taken by position, so both queries that feed this must select the columns in this
    // order. A NULL becomes an empty text.
    return SpineColour{data::StripControlChars(row.value(0).toString()),
                       data::StripControlChars(row.value(1).toString()),
                       data::StripControlChars(row.value(2).toString())};
}

} // namespace

QList<OfferedColour> SpineColourTable::offered() const {
    QSqlQuery q = data::runBound(db_, QStringLiteral("SELECT grundfarve, skriftfarve, navn FROM plotfarver ORDER BY id"));
    QList<OfferedColour> colours;
    // The shown name stays unstripped because colour() matches navn as stored; a stripped name
    // might find no row.
    while (q.next())
        colours.append({q.value(2).toString(), colourOfRow(q)});
    return colours;
}

std::optional<SpineColour> SpineColourTable::colour(const QString& name) const {
    QSqlQuery q = data::runBound(
        db_, QStringLiteral("SELECT grundfarve, skriftfarve, navn FROM plotfarver WHERE navn = ? ORDER BY id LIMIT 1"),
        {name});
    if (!q.next())
        return std::nullopt;
    return colourOfRow(q);
}

QString SpineColourTable::nameOfErpCode(const QString& code) const {
    return data::firstValue(db_, QStringLiteral("SELECT navn FROM plotfarver WHERE navkode = ? ORDER BY id"),
                            {code})
        .toString();
}

} // namespace etiketpost::spine
