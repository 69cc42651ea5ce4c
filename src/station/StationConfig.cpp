#include "station/StationConfig.h"

#include "data/ConfigFilePath.h"
#include "data/IniFile.h"
#include "data/OrderDatabaseIni.h"
#include "station/OperatorTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace etiketpost::station {

namespace {

// The station's own data folder of its user.
QString defaultJournalPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("labels-in-flight.json"));
}

const QString orderDatabaseGroup = QStringLiteral("OrderDatabase");

// A lock another station holds must end in the server's lock-wait error, which the station words as
// such, before the read time-out ends the whole connection as lost.
std::optional<data::SettingProblem> lockWaitOutlastingRead(const data::OrderDatabaseSettings& db,
                                                           const QString& path) {
    if (db.lockWaitTimeoutSeconds < db.readTimeoutSeconds)
        return std::nullopt;
    return data::SettingProblem{
        orderDatabaseGroup, texts::lockWaitOutlastsRead.arg(path, QString::number(db.lockWaitTimeoutSeconds),
                                                            QString::number(db.readTimeoutSeconds),
                                                            QString::number(db.readTimeoutSeconds - 1))};
}

} // namespace

QString StationConfig::path() {
    return data::configFilePath("ETIKETPOST_CONFIG", QStringLiteral("etiketpost.ini"));
}

bool StationConfig::misread(const QString& group) const {
    return std::any_of(problems.begin(), problems.end(), [&group](const data::SettingProblem& problem) {
        return problem.group == group || problem.group.isEmpty();
    });
}

StationConfig StationConfig::load(const QString& iniPath) {
    const data::IniFile ini(iniPath);
    StationConfig config;
    config.orderDatabase = data::readOrderDatabaseSettings(ini, config.orderDatabase);
    config.readerPlugin = ini.text(QStringLiteral("Rfid/Plugin"), config.readerPlugin);
    MailFileSettings& mail = config.mailFiles;
    mail.inputFile = ini.text(QStringLiteral("Mail/InputFile"), mail.inputFile);
    mail.outputFolder = ini.text(QStringLiteral("Mail/OutputFolder"), mail.outputFolder);
    config.erp = erp::readErpSettings(ini);
    engine::LabelFollowSettings& follow = config.labelFollow;
    follow.journalPath = ini.text(QStringLiteral("Printing/Journal"), defaultJournalPath());
    follow.overdueSeconds =
        ini.number(QStringLiteral("Printing/JobTimeout"), follow.overdueSeconds, 1, data::longestWaitSeconds);
    config.printers.timeoutSeconds = ini.number(QStringLiteral("Printing/ServerTimeout"),
                                                config.printers.timeoutSeconds, 1, data::longestWaitSeconds);
    config.printers.configPath = iniPath;
    follow.printers = config.printers;

    config.problems = ini.problems();
    // Only a file that is there and readable can leave a group out; a missing one --check names.
    const QFileInfo file(iniPath);
    if (!file.isFile() || !file.isReadable())
        return config;
    if (!ini.hasGroup(orderDatabaseGroup))
        config.problems << data::SettingProblem{orderDatabaseGroup,
                                                texts::orderDatabaseGroupMissing.arg(iniPath)};
    else if (!config.misread(orderDatabaseGroup))
        if (const auto problem = lockWaitOutlastingRead(config.orderDatabase, iniPath))
            config.problems << *problem;
    for (const char* group : {"Erp", "Rfid", "Mail"})
        if (!ini.hasGroup(QString::fromLatin1(group)))
            config.groupsLeftOut << QString::fromLatin1(group);
    return config;
}

} // namespace etiketpost::station
