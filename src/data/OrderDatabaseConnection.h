#pragma once

#include "data/OrderDatabaseSettings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace etiketpost::data {

// A connection name of its own for each connection the station opens.
QString uniqueConnectionName(const QString& role);

// Opens the connection to the order database as the settings say (the socket when one is set, else
// host and port), with the settings' time-outs, and sets up its session: text in utf8mb4, a strict
// sql_mode, so that a text a column cannot hold is refused, never bent, whatever the server's global
// setting, and lock waits that end within LockWaitTimeout. A refusal throws DatabaseError with the client's
// text. The client never reconnects by itself, since a new session would lose that setup (and any lock): a
// dropped connection is closed and opened again by its owner.
void openOrderDatabase(QSqlDatabase& db, const OrderDatabaseSettings& settings);

// Which database, where and as whom, as a check names it: "vks på sql01:3306 som registrering".
QString describeOrderDatabase(const OrderDatabaseSettings& settings);

// True when the error says the connection to the server is gone (dropped, server stopped or not
// answering within the time-out); the connection is then no use until it is opened again.
bool isConnectionLost(const QSqlError& error);

} // namespace etiketpost::data
