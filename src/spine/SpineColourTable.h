#pragma once

#include "spine/SpineColour.h"

#include <QSqlDatabase>
#include <QStringList>
#include <optional>

namespace etiketpost::spine {

// The spine colours of table plotfarver, as the colour group offers them and the save rule of the
// spine jobs applies them.
class SpineColourTable {
public:
    explicit SpineColourTable(const QSqlDatabase& db) : db_(db) {}

    // Every colour name in display order (by id).
    QStringList names() const;
    // The colour with that name, its texts without control characters; none when no colour has
    // that name.
    std::optional<SpineColour> colour(const QString& name) const;
    // The name of the first colour (by id) with that ERP colour code; empty when there is none.
    QString nameOfErpCode(const QString& code) const;

private:
    QSqlDatabase db_;
};

} // namespace etiketpost::spine
