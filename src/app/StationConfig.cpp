#include "app/StationConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace etiketpost::app {

namespace {

// The station's own data folder of its user.
QString defaultJournalPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("labels-in-flight.json"));
}

const QString orderDatabaseGroup = QStringLiteral("OrderDatabase");

// Time-outs are whole seconds up to an hour. None is 0 or below: the client would take that as no
// time-out at all, and a server that stops answering would hold the station for as long as it does.
constexpr int longestWaitSeconds = 3600;

struct NumberKey {
    const char* key;
    int data::OrderDatabaseSettings::*setting;
    int minimum;
    int maximum;
};

const NumberKey orderDatabaseNumbers[] = {
    {"OrderDatabase/Port", &data::OrderDatabaseSettings::port, 1, 65535},
    {"OrderDatabase/ConnectTimeout", &data::OrderDatabaseSettings::connectTimeoutSeconds, 1,
     longestWaitSeconds},
    {"OrderDatabase/ReadTimeout", &data::OrderDatabaseSettings::readTimeoutSeconds, 1, longestWaitSeconds},
    {"OrderDatabase/WriteTimeout", &data::OrderDatabaseSettings::writeTimeoutSeconds, 1, longestWaitSeconds},
    {"OrderDatabase/LockWaitTimeout", &data::OrderDatabaseSettings::lockWaitTimeoutSeconds, 1,
     longestWaitSeconds},
};

data::OrderDatabaseSettings readOrderDatabase(const data::IniFile& ini) {
    data::OrderDatabaseSettings db;
    db.host = ini.text(QStringLiteral("OrderDatabase/Host"), db.host);
    db.testHost = ini.text(QStringLiteral("OrderDatabase/TestHost"), db.testHost);
    db.database = ini.text(QStringLiteral("OrderDatabase/Database"), db.database);
    db.user = ini.text(QStringLiteral("OrderDatabase/User"), db.user);
    db.password = ini.text(QStringLiteral("OrderDatabase/Password"), db.password);
    db.socket = ini.text(QStringLiteral("OrderDatabase/Socket"), db.socket);
    for (const NumberKey& number : orderDatabaseNumbers)
        db.*number.setting =
            ini.number(QString::fromLatin1(number.key), db.*number.setting, number.minimum, number.maximum);
    return db;
}

// A lock another station holds must end in the server's lock-wait error, which the station words as
// such, before the read time-out ends the whole connection as lost.
std::optional<data::SettingProblem> lockWaitOutlastingRead(const data::OrderDatabaseSettings& db,
                                                           const QString& path) {
    if (db.lockWaitTimeoutSeconds < db.readTimeoutSeconds)
        return std::nullopt;
    return data::SettingProblem{
        orderDatabaseGroup,
        QStringLiteral(
            "%1: [OrderDatabase] LockWaitTimeout=%2 skal være mindre end ReadTimeout=%3, så "
            "ventetiden på en lås ender, før forbindelsen opgives. Skriv et helt tal fra 1 til %4.")
            .arg(path)
            .arg(db.lockWaitTimeoutSeconds)
            .arg(db.readTimeoutSeconds)
            .arg(db.readTimeoutSeconds - 1)};
}

} // namespace

QString StationConfig::path() {
    const QString configured = qEnvironmentVariable("ETIKETPOST_CONFIG");
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("etiketpost.ini"));
}

bool StationConfig::misread(const QString& group) const {
    return std::any_of(problems.begin(), problems.end(), [&group](const data::SettingProblem& problem) {
        return problem.group == group || problem.group.isEmpty();
    });
}

StationConfig StationConfig::load(const QString& iniPath) {
    const data::IniFile ini(iniPath);
    StationConfig config;
    config.orderDatabase = readOrderDatabase(ini);
    config.readerPlugin = ini.text(QStringLiteral("Rfid/Plugin"), config.readerPlugin);
    MailFileSettings& mail = config.mailFiles;
    mail.inputFile = ini.text(QStringLiteral("Mail/InputFile"), mail.inputFile);
    mail.outputFolder = ini.text(QStringLiteral("Mail/OutputFolder"), mail.outputFolder);
    config.erp = erp::readErpSettings(ini);
    engine::LabelFollowSettings& follow = config.labelFollow;
    follow.journalPath = ini.text(QStringLiteral("Printing/Journal"), defaultJournalPath());
    follow.overdueSeconds =
        ini.number(QStringLiteral("Printing/JobTimeout"), follow.overdueSeconds, 1, longestWaitSeconds);
    config.printServerTimeoutSeconds =
        ini.number(QStringLiteral("Printing/ServerTimeout"), config.printServerTimeoutSeconds, 1, longestWaitSeconds);

    config.problems = ini.problems();
    // Only a file that is there and readable can leave a group out; a missing one --check names.
    const QFileInfo file(iniPath);
    if (!file.isFile() || !file.isReadable())
        return config;
    if (!ini.hasGroup(orderDatabaseGroup))
        config.problems << data::SettingProblem{
            orderDatabaseGroup,
            QStringLiteral("%1 har ingen gruppe [OrderDatabase], så ordredatabasens standardværdier ville "
                           "blive brugt. Tilføj [OrderDatabase] med Host, User og Password.")
                .arg(iniPath)};
    else if (!config.misread(orderDatabaseGroup))
        if (const auto problem = lockWaitOutlastingRead(config.orderDatabase, iniPath))
            config.problems << *problem;
    for (const char* group : {"Erp", "Printing", "Rfid", "Mail"})
        if (!ini.hasGroup(QString::fromLatin1(group)))
            config.groupsLeftOut << QString::fromLatin1(group);
    return config;
}

} // namespace etiketpost::app
