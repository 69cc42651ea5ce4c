#pragma once

#include "OrderDatabaseSettings.h"

#include <QSqlDatabase>
#include <QString>

// A connection name of its own for each connection the station opens.
QString uniqueConnectionName(const QString& role);
enum class Reconnect { No, AfterDrop };

// Opens the connection to the order database as the settings say (the socket when one is set, else
// host and port); a refusal throws DatabaseError with the client's text. With Reconnect::AfterDrop
// the client opens the connection again when the server has dropped it (an idle night); a connection
// that holds session state, such as a table lock, must not.
void openOrderDatabase(QSqlDatabase& db, const OrderDatabaseSettings& settings, Reconnect reconnect = Reconnect::No);
