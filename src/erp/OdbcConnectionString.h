#pragma once

#include <QString>

namespace etiketpost::erp {

struct ErpSettings;

// ODBC connection strings are key=value attributes separated by ";". A value that holds ";", a brace
// or outer blanks travels in braces, with every "}" inside doubled.

// The value as it must stand in a connection string.
QString odbcValue(const QString& value);

// The value of the attribute named key (compared without case), unbraced; empty when it is absent.
QString odbcAttribute(const QString& connectionString, const QString& key);

// Driver, server, port and database of the settings as a connection string. User and password are
// left out: the connection adds them, so the text can be shown without giving the password away.
QString erpServerConnectionString(const ErpSettings& settings);

// The text with the password masked, both as it stands and as it is written in a connection string.
QString maskPassword(QString text, const QString& password);

} // namespace etiketpost::erp
