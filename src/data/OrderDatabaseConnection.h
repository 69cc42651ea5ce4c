#pragma once

#include "OrderDatabaseSettings.h"

#include <QSqlDatabase>
#include <QString>

// A connection name of its own for each connection the station opens.
QString uniqueConnectionName(const QString& role);
// Opens the connection to the order database as the settings say (the socket when one is set, else
// host and port); a refusal throws DatabaseError with the client's text.
void openOrderDatabase(QSqlDatabase& db, const OrderDatabaseSettings& settings);
