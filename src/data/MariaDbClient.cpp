#include "data/MariaDbClient.h"

#include <QSqlDriver>
#include <QVariant>

#include <mysql.h>

namespace etiketpost::data {

MYSQL* mariaDbClient(const QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // Qt's MySQL driver hands out its client as MYSQL*, which the type system names after the struct.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
        return nullptr;
    return *static_cast<MYSQL* const*>(handle.constData());
}

} // namespace etiketpost::data
