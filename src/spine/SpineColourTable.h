#pragma once

#include "SpineColour.h"

#include <QSqlDatabase>
#include <QStringList>

// The spine colours of table plotfarver, as the colour group offers them.
class SpineColourTable {
public:
    explicit SpineColourTable(const QSqlDatabase& db) : db_(db) {}

    // Every colour name in display order (by id).
    QStringList names() const;
    // The colour with that name, its texts without control characters; empty texts when no
    // colour has that name.
    SpineColour colour(const QString& name) const;

private:
    QSqlDatabase db_;
};
