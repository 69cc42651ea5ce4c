#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace etiketpost::board {

// The privileges the connection's user holds beyond reading (INSERT, UPDATE, ALL PRIVILEGES, ...), on
// the server or on any database or table of it; empty for a user that may only read.
QStringList writePrivileges(const QSqlDatabase& db);

// The board's refusal of a user that may write, naming the user and what it may do.
QString writingUserRefusal(const QString& user, const QStringList& privileges);

} // namespace etiketpost::board
