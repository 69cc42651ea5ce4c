#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace etiketpost::data {

// Runs one statement with its values bound by position (never pasted into the text) and returns the
// query positioned before its first row. On the order database the statement stays prepared on its
// connection for the next run (KeptStatements); one without values goes as text (runFixed). A failure throws DatabaseError with the server's text; when
// the failure says the connection is gone, the connection is closed as well, so that its owner opens
// it again for the next command. The station shows that it waits while the statement runs.
// A text value that the order database's single-byte columns cannot hold (a Greek letter, an emoji)
// can equal no stored text: a look-up (SELECT) with one finds no row instead of failing on the mix
// of character sets.
QSqlQuery runBound(const QSqlDatabase& db, const QString& statement, const QVariantList& values = {});

// A fixed statement (no values, nothing from outside in its text) sent as it stands: one round trip to
// the server where a prepared statement takes three. Its rows are stored on the client, to be read in
// any order. A failure throws DatabaseError as runBound does.
QSqlQuery runFixed(const QSqlDatabase& db, const QString& statement);

// The first column of the first row, or an empty value when there is no row.
QVariant firstValue(const QSqlDatabase& db, const QString& statement, const QVariantList& values = {});

} // namespace etiketpost::data
