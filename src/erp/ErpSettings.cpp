#include "erp/ErpSettings.h"

#include "data/IniFile.h"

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
    settings.user = text(ini, "User", settings.user);
    settings.password = text(ini, "Password", settings.password);
    settings.schema = text(ini, "Schema", settings.schema);
    settings.companyPrefix = text(ini, "CompanyPrefix", settings.companyPrefix);
    return settings;
}

} // namespace etiketpost::erp
