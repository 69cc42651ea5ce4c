#include "StationConfig.h"

#include "TextHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

QString StationConfig::path() {
    const QString configured = qEnvironmentVariable("ETIKETPOST_CONFIG");
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("etiketpost.ini"));
}

StationConfig StationConfig::load(const QString& iniPath) {
    const QSettings ini(iniPath, QSettings::IniFormat);
    StationConfig config;
    OrderDatabaseSettings& db = config.orderDatabase;
    const auto text = [&ini](const QString& key, const QString& fallback) {
        const QVariant value = ini.value(key, fallback);
        // An unquoted comma splits an INI value into a list; a password may hold one.
        return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
    };
    db.host = text(QStringLiteral("OrderDatabase/Host"), db.host);
    db.testHost = text(QStringLiteral("OrderDatabase/TestHost"), db.testHost);
    db.port = ToInteger(text(QStringLiteral("OrderDatabase/Port"), QString::number(db.port)));
    db.database = text(QStringLiteral("OrderDatabase/Database"), db.database);
    db.user = text(QStringLiteral("OrderDatabase/User"), db.user);
    db.password = text(QStringLiteral("OrderDatabase/Password"), db.password);
    db.socket = text(QStringLiteral("OrderDatabase/Socket"), db.socket);
    const auto seconds = [&text](const QString& key, int fallback) {
        return ToInteger(text(key, QString::number(fallback)));
    };
    db.connectTimeoutSeconds =
        seconds(QStringLiteral("OrderDatabase/ConnectTimeout"), db.connectTimeoutSeconds);
    db.readTimeoutSeconds = seconds(QStringLiteral("OrderDatabase/ReadTimeout"), db.readTimeoutSeconds);
    db.writeTimeoutSeconds = seconds(QStringLiteral("OrderDatabase/WriteTimeout"), db.writeTimeoutSeconds);
    db.lockWaitTimeoutSeconds =
        seconds(QStringLiteral("OrderDatabase/LockWaitTimeout"), db.lockWaitTimeoutSeconds);
    config.readerPlugin = text(QStringLiteral("Rfid/Plugin"), config.readerPlugin);
    MailFileSettings& mail = config.mailFiles;
    mail.inputFile = text(QStringLiteral("Mail/InputFile"), mail.inputFile);
    mail.outputFolder = text(QStringLiteral("Mail/OutputFolder"), mail.outputFolder);
    config.erp = readErpSettings(ini);
    return config;
}
