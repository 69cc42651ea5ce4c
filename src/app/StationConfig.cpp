/*
 * Finds the station's INI file and reads it into a StationConfig, section by section.
 */
#include "app/StationConfig.h"

#include "data/ConfigFilePath.h"
#include "data/IniFile.h"
#include "data/OrderDatabaseIni.h"

namespace etiketpost::app {

QString StationConfig::path() {
    return data::configFilePath("ETIKETPOST_CONFIG", QStringLiteral("etiketpost.ini"));
}

StationConfig StationConfig::load(const QString& iniPath) {
    const data::IniFile ini(iniPath);
    StationConfig config;
    // The config starts out with its defaults, and each present value is passed in as the fallback
    // for its own key, so a key that is not in the file leaves it unchanged.
    config.orderDatabase = data::readOrderDatabaseSettings(ini, config.orderDatabase);
    config.readerPlugin = ini.text(QStringLiteral("Rfid/Plugin"), config.readerPlugin);
    MailFileSettings& mail = config.mailFiles;
    mail.inputFile = ini.text(QStringLiteral("Mail/InputFile"), mail.inputFile);
    mail.outputFolder = ini.text(QStringLiteral("Mail/OutputFolder"), mail.outputFolder);
    config.erp = erp::readErpSettings(ini);
    return config;
}

} // namespace etiketpost::app
