#include "erp/ErpSettings.h"

#include "data/IniFile.h"
#include "data/OrderDatabaseIni.h"

#include <utility>

namespace etiketpost::erp {

namespace {

QString text(const data::IniFile& ini, const char* key, const QString& fallback) {
    return ini.text(QStringLiteral("Erp/") + QLatin1String(key), fallback);
}

} // namespace

ErpSettings readErpSettings(const data::IniFile& ini) {
    ErpSettings settings;
    settings.connectionString = text(ini, "ConnectionString", settings.connectionString);
    settings.driver = text(ini, "Driver", settings.driver);
    settings.server = text(ini, "Server", settings.server);
    settings.port = ini.number(QStringLiteral("Erp/Port"), settings.port, 1, 65535);
    settings.database = text(ini, "Database", settings.database);
    for (auto [key, seconds] : {std::pair{"Erp/LoginTimeout", &settings.loginTimeoutSeconds},
                                {"Erp/ConnectionTimeout", &settings.connectionTimeoutSeconds},
                                {"Erp/QueryTimeout", &settings.queryTimeoutSeconds}})
        *seconds = ini.number(QString::fromLatin1(key), *seconds, 1, data::longestWaitSeconds);
    settings.user = text(ini, "User", settings.user);
    settings.password = text(ini, "Password", settings.password);
    settings.schema = text(ini, "Schema", settings.schema);
    settings.companyPrefix = text(ini, "CompanyPrefix", settings.companyPrefix);
    return settings;
}

} // namespace etiketpost::erp
