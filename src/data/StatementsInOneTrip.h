#pragma once

#include "data/StationError.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace etiketpost::data {

// What one statement did, and what it read: its first row's columns as text (empty without rows).
struct StatementDone {
    qulonglong rowsAffected = 0;
    QStringList firstRow;
};

// The statements that ran, in order, and why the one after them did not.
struct StatementsRun {
    QList<StatementDone> done;
    std::optional<DatabaseError> failure;
};

// Fixed statements (nothing from outside in their text but numbers and hex literals) sent to
// the order database as one text and answered together: one round trip for all of them. The server runs
// them in order and stops at the first that fails; the statements after it never ran. On a connection
// that takes one statement at a time (or another driver) each goes alone, with the same outcome.
// A connection that is lost is closed, as runBound closes it.
StatementsRun runInOneTrip(const QSqlDatabase& db, const QStringList& statements);

// A text as a literal that only hex digits spell: whatever it holds, it cannot change the statement.
QString textLiteral(const QString& text);

} // namespace etiketpost::data
