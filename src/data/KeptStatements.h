#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <optional>

namespace etiketpost::data {

// Runs the statement on a connection to the order database with its statements kept prepared: the first
// run of a text prepares it, later runs send only the values (one round trip where preparing each time
// takes three). A statement whose result is still read is not run again under its reader; another copy is
// prepared for the new run. Empty when the connection is not a MariaDB/MySQL client (the ERP's) or is not
// open: the caller runs it the driver's own way. A refusal sets error and returns an inactive query.
std::optional<QSqlQuery> runKeptStatement(const QSqlDatabase& db, const QString& statement,
                                          const QVariantList& values, QSqlError& error);

} // namespace etiketpost::data
