/*
 * Lays the INI file's values over the settings passed in and returns the result. Texts are read
 * one by one, whole numbers through a table that pairs each key with the member it fills and its
 * permitted range.
 */
#include "data/OrderDatabaseIni.h"

namespace etiketpost::data {

namespace {

struct NumberKey {
    const char* key;
    int OrderDatabaseSettings::*setting;
    int minimum;
    int maximum;
};

// A number setting is read only if it has a row here, since the loop below walks this table.
const NumberKey orderDatabaseNumbers[] = {
    {"OrderDatabase/Port", &OrderDatabaseSettings::port, 1, 65535},
    {"OrderDatabase/ConnectTimeout", &OrderDatabaseSettings::connectTimeoutSeconds, 1, longestWaitSeconds},
    {"OrderDatabase/ReadTimeout", &OrderDatabaseSettings::readTimeoutSeconds, 1, longestWaitSeconds},
    {"OrderDatabase/WriteTimeout", &OrderDatabaseSettings::writeTimeoutSeconds, 1, longestWaitSeconds},
    {"OrderDatabase/LockWaitTimeout", &OrderDatabaseSettings::lockWaitTimeoutSeconds, 1, longestWaitSeconds},
};

} // namespace

OrderDatabaseSettings readOrderDatabaseSettings(const IniFile& ini, OrderDatabaseSettings db) {
    // The host text is taken as it stands, commas and ports included; orderDatabaseServers splits
    // it later.
    db.host = ini.text(QStringLiteral("OrderDatabase/Host"), db.host);
    db.testHost = ini.text(QStringLiteral("OrderDatabase/TestHost"), db.testHost);
    db.database = ini.text(QStringLiteral("OrderDatabase/Database"), db.database);
    db.user = ini.text(QStringLiteral("OrderDatabase/User"), db.user);
    db.password = ini.text(QStringLiteral("OrderDatabase/Password"), db.password);
    db.socket = ini.text(QStringLiteral("OrderDatabase/Socket"), db.socket);
    // The member is both the fallback and the target: a ConnectTimeout of 5 goes in as the
    // default, and whatever ini.number returns replaces it.
    for (const NumberKey& number : orderDatabaseNumbers)
        db.*number.setting =
            ini.number(QString::fromLatin1(number.key), db.*number.setting, number.minimum, number.maximum);
    return db;
}

} // namespace etiketpost::data
