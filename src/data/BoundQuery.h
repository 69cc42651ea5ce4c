#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Runs one statement with its values bound by position (never pasted into the text) and returns the
// query positioned before its first row. A failure throws DatabaseError with the server's text.
QSqlQuery runBound(const QSqlDatabase& db, const QString& statement, const QVariantList& values = {});

// The first column of the first row, or an empty value when there is no row.
QVariant firstValue(const QSqlDatabase& db, const QString& statement, const QVariantList& values = {});
