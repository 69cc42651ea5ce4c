#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace etiketpost::board {

// The privileges the connection's user holds beyond reading (INSERT, UPDATE, ALL PRIVILEGES, ...), on
// the server, a database, a table or a routine, its own or through a role it may set or a grant to
// PUBLIC (each such named after it); empty for a user that may only read. Leaves no role set.
QStringList writePrivileges(const QSqlDatabase& db);

// The board's refusal of a user that may write, naming the user and what it may do.
QString writingUserRefusal(const QString& user, const QStringList& privileges);

} // namespace etiketpost::board
