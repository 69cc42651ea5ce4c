#pragma once

#include "spine/SpineColour.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace etiketpost::spine {

// A colour as the colour group offers it: its name as stored, and the colour it stands for.
struct OfferedColour {
    QString shownName;
    SpineColour colour;
};

// The spine colours of table plotfarver, as the colour group offers them and the save rule of the
// spine jobs applies them.
class SpineColourTable {
public:
    explicit SpineColourTable(const QSqlDatabase& db) : db_(db) {}

    // Every colour in display order (by id), in one reading.
    QList<OfferedColour> offered() const;
    // The colour with that name (the first by id), its texts without control characters; none when
    // no colour has that name.
    std::optional<SpineColour> colour(const QString& name) const;
    // The name of the first colour (by id) with that ERP colour code; empty when there is none.
    QString nameOfErpCode(const QString& code) const;

private:
    QSqlDatabase db_;
};

} // namespace etiketpost::spine
