#include "ErpSettings.h"

#include "TextHelpers.h"

#include <QSettings>
#include <QStringList>

namespace {

QString text(const QSettings& ini, const char* key, const QString& fallback) {
    const QVariant value = ini.value(QStringLiteral("Erp/") + QLatin1String(key), fallback);
    // An unquoted comma makes the INI reader split the value into a list ("sql01,1433"); put it back.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

} // namespace

ErpSettings readErpSettings(const QSettings& ini) {
    ErpSettings settings;
    settings.connectionString = text(ini, "ConnectionString", settings.connectionString);
    settings.driver = text(ini, "Driver", settings.driver);
    settings.server = text(ini, "Server", settings.server);
    settings.port = ToInteger(text(ini, "Port", QString::number(settings.port)));
    settings.database = text(ini, "Database", settings.database);
    settings.user = text(ini, "User", settings.user);
    settings.password = text(ini, "Password", settings.password);
    settings.schema = text(ini, "Schema", settings.schema);
    settings.companyPrefix = text(ini, "CompanyPrefix", settings.companyPrefix);
    return settings;
}
