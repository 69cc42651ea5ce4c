#include "board/BoardConfig.h"

#include "data/ConfigFilePath.h"
#include "data/IniFile.h"
#include "data/OrderDatabaseIni.h"
#include "data/StationError.h"

#include <QStringList>

namespace etiketpost::board {

namespace {

constexpr int lowestRefreshSeconds = 1;

int wholeNumber(const data::IniFile& ini, const QString& key, int fallback, int lowest, int highest) {
    const QString text = ini.text(key, QString::number(fallback)).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lowest || value > highest)
        throw data::StationError(QStringLiteral("%1 i konfigurationen skal være et helt tal fra %2 til %3, "
                                                "ikke \"%4\".")
                                     .arg(key)
                                     .arg(lowest)
                                     .arg(highest)
                                     .arg(text));
    return value;
}

} // namespace

data::OrderDatabaseSettings BoardConfig::boardDatabaseDefaults() {
    data::OrderDatabaseSettings settings;
    settings.user = QStringLiteral("tavle");
    settings.password = QStringLiteral("Tavlelaes");
    // A board that waits long for a frozen server says late that it does not answer.
    settings.connectTimeoutSeconds = 3;
    settings.readTimeoutSeconds = 3;
    settings.writeTimeoutSeconds = 3;
    return settings;
}

QString BoardConfig::path() {
    return data::configFilePath("ETIKETPOST_BOARD_CONFIG", QStringLiteral("etiketpost-board.ini"));
}

BoardConfig BoardConfig::load(const QString& iniPath) {
    const data::IniFile ini(iniPath);
    BoardConfig config;
    config.orderDatabase = data::readOrderDatabaseSettings(ini, config.orderDatabase);
    // The board does not serve on defaults put in place of what the file says.
    QStringList problems;
    for (const data::SettingProblem& problem : ini.problems())
        problems << problem.text;
    if (!problems.isEmpty())
        throw data::StationError(problems.join(u'\n'));

    const QString address = ini.text(QStringLiteral("Board/Address"), config.address.toString()).trimmed();
    if (!config.address.setAddress(address))
        throw data::StationError(
            QStringLiteral("Board/Address i konfigurationen er ingen IP-adresse: \"%1\".").arg(address));
    config.port = static_cast<quint16>(wholeNumber(ini, QStringLiteral("Board/Port"), config.port, 0, 65535));
    config.accessToken = ini.text(QStringLiteral("Board/AccessToken"), config.accessToken);
    config.refreshSeconds = wholeNumber(ini, QStringLiteral("Board/RefreshSeconds"), config.refreshSeconds,
                                        lowestRefreshSeconds, 3600);
    for (const QString& server :
         ini.text(QStringLiteral("PrintServers/Servers"), QString()).split(u',', Qt::SkipEmptyParts))
        if (!server.trimmed().isEmpty())
            config.printServers << server.trimmed();
    return config;
}

} // namespace etiketpost::board
