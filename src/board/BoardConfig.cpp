#include "board/BoardConfig.h"

#include "data/ConfigFilePath.h"
#include "data/IniFile.h"
#include "data/OrderDatabaseIni.h"
#include "data/StationError.h"

#include <QStringList>
#include <optional>

namespace etiketpost::board {

namespace {

constexpr int lowestRefreshSeconds = 1;

// `alsoAllowed` is a value outside the range with a meaning of its own, said in `allowedNote`.
int wholeNumber(const data::IniFile& ini, const QString& key, int fallback, int lowest, int highest,
                std::optional<int> alsoAllowed = std::nullopt, const QString& allowedNote = QString()) {
    const QString text = ini.text(key, QString::number(fallback)).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || ((value < lowest || value > highest) && value != alsoAllowed))
        throw data::StationError(QStringLiteral("%1 i konfigurationen skal være et helt tal fra %2 til %3%4, "
                                                "ikke \"%5\".")
                                     .arg(key)
                                     .arg(lowest)
                                     .arg(highest)
                                     .arg(allowedNote, text));
    return value;
}

struct LimitKey {
    const char* key;
    int HttpLimits::*value;
    int lowest;
    int highest;
};

const LimitKey limitKeys[] = {
    {"Board/MaxConnections", &HttpLimits::connections, 1, 100000},
    {"Board/MaxConnectionsPerAddress", &HttpLimits::connectionsPerAddress, 1, 100000},
    {"Board/IdleTimeoutSeconds", &HttpLimits::idleTimeoutSeconds, 1, 3600},
    {"Board/RequestTimeoutSeconds", &HttpLimits::requestTimeoutSeconds, 1, 3600},
    {"Board/MaxRequestLineBytes", &HttpLimits::requestLineBytes, 256, 65536},
    {"Board/MaxHeaderBytes", &HttpLimits::headerBytes, 1024, 1048576},
    {"Board/MaxBodyBytes", &HttpLimits::bodyBytes, 0, 1048576},
};

void readLimits(const data::IniFile& ini, HttpLimits& limits) {
    for (const LimitKey& limit : limitKeys)
        limits.*limit.value =
            wholeNumber(ini, QLatin1String(limit.key), limits.*limit.value, limit.lowest, limit.highest);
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
    config.file = iniPath;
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
    // 0: a free port the system chooses, as the tests use it.
    config.port =
        static_cast<quint16>(wholeNumber(ini, QStringLiteral("Board/Port"), config.port, 1, 65535, 0,
                                         QStringLiteral(" (0: en ledig port, som systemet vælger)")));
    for (const QString& name :
         ini.text(QStringLiteral("Board/HostNames"), QString()).split(u',', Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty())
            config.hostNames << name.trimmed().toLower();
    readLimits(ini, config.limits);
    config.accessToken = ini.text(QStringLiteral("Board/AccessToken"), config.accessToken);
    config.refreshSeconds = wholeNumber(ini, QStringLiteral("Board/RefreshSeconds"), config.refreshSeconds,
                                        lowestRefreshSeconds, 3600);
    config.waitingAlertMinutes =
        wholeNumber(ini, QStringLiteral("Board/WaitingAlertMinutes"), config.waitingAlertMinutes, 1, 10080);
    for (const QString& server :
         ini.text(QStringLiteral("PrintServers/Servers"), QString()).split(u',', Qt::SkipEmptyParts))
        if (!server.trimmed().isEmpty())
            config.printServers << server.trimmed();
    return config;
}

} // namespace etiketpost::board
