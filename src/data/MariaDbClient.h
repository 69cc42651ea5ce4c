#pragma once

#include <QSqlDatabase>

struct st_mysql;

namespace etiketpost::data {

// The MariaDB/MySQL client beneath an open connection of Qt's MySQL driver, or null for another driver
// (the ERP's) or a connection that is not open.
st_mysql* mariaDbClient(const QSqlDatabase& db);

} // namespace etiketpost::data
