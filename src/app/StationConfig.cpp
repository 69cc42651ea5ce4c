#include "app/StationConfig.h"

#include "data/ConfigFilePath.h"
#include "data/IniFile.h"
#include "data/TextHelpers.h"

namespace etiketpost::app {

QString StationConfig::path() {
    return data::configFilePath("ETIKETPOST_CONFIG", QStringLiteral("etiketpost.ini"));
}

StationConfig StationConfig::load(const QString& iniPath) {
    const data::IniFile ini(iniPath);
    StationConfig config;
    data::OrderDatabaseSettings& db = config.orderDatabase;
    db.host = ini.text(QStringLiteral("OrderDatabase/Host"), db.host);
    db.testHost = ini.text(QStringLiteral("OrderDatabase/TestHost"), db.testHost);
    db.port = data::ToInteger(ini.text(QStringLiteral("OrderDatabase/Port"), QString::number(db.port)));
    db.database = ini.text(QStringLiteral("OrderDatabase/Database"), db.database);
    db.user = ini.text(QStringLiteral("OrderDatabase/User"), db.user);
    db.password = ini.text(QStringLiteral("OrderDatabase/Password"), db.password);
    db.socket = ini.text(QStringLiteral("OrderDatabase/Socket"), db.socket);
    const auto seconds = [&ini](const QString& key, int fallback) {
        return data::ToInteger(ini.text(key, QString::number(fallback)));
    };
    db.connectTimeoutSeconds =
        seconds(QStringLiteral("OrderDatabase/ConnectTimeout"), db.connectTimeoutSeconds);
    db.readTimeoutSeconds = seconds(QStringLiteral("OrderDatabase/ReadTimeout"), db.readTimeoutSeconds);
    db.writeTimeoutSeconds = seconds(QStringLiteral("OrderDatabase/WriteTimeout"), db.writeTimeoutSeconds);
    db.lockWaitTimeoutSeconds =
        seconds(QStringLiteral("OrderDatabase/LockWaitTimeout"), db.lockWaitTimeoutSeconds);
    config.readerPlugin = ini.text(QStringLiteral("Rfid/Plugin"), config.readerPlugin);
    MailFileSettings& mail = config.mailFiles;
    mail.inputFile = ini.text(QStringLiteral("Mail/InputFile"), mail.inputFile);
    mail.outputFolder = ini.text(QStringLiteral("Mail/OutputFolder"), mail.outputFolder);
    config.erp = erp::readErpSettings(ini);
    return config;
}

} // namespace etiketpost::app
