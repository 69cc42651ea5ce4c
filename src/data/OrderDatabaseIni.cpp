#include "data/OrderDatabaseIni.h"

#include "data/TextHelpers.h"

namespace etiketpost::data {

OrderDatabaseSettings readOrderDatabaseSettings(const IniFile& ini, OrderDatabaseSettings db) {
    db.host = ini.text(QStringLiteral("OrderDatabase/Host"), db.host);
    db.testHost = ini.text(QStringLiteral("OrderDatabase/TestHost"), db.testHost);
    db.port = ToInteger(ini.text(QStringLiteral("OrderDatabase/Port"), QString::number(db.port)));
    db.database = ini.text(QStringLiteral("OrderDatabase/Database"), db.database);
    db.user = ini.text(QStringLiteral("OrderDatabase/User"), db.user);
    db.password = ini.text(QStringLiteral("OrderDatabase/Password"), db.password);
    db.socket = ini.text(QStringLiteral("OrderDatabase/Socket"), db.socket);
    const auto seconds = [&ini](const QString& key, int fallback) {
        return ToInteger(ini.text(key, QString::number(fallback)));
    };
    db.connectTimeoutSeconds =
        seconds(QStringLiteral("OrderDatabase/ConnectTimeout"), db.connectTimeoutSeconds);
    db.readTimeoutSeconds = seconds(QStringLiteral("OrderDatabase/ReadTimeout"), db.readTimeoutSeconds);
    db.writeTimeoutSeconds = seconds(QStringLiteral("OrderDatabase/WriteTimeout"), db.writeTimeoutSeconds);
    db.lockWaitTimeoutSeconds =
        seconds(QStringLiteral("OrderDatabase/LockWaitTimeout"), db.lockWaitTimeoutSeconds);
    return db;
}

} // namespace etiketpost::data
