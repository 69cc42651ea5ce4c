#include "app/StationConfig.h"
#include "data/StationError.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

QString writeIni(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("etiketpost.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(StationConfigTest, MissingFileGivesTheDefaults) {
    const app::StationConfig config = app::StationConfig::load(QStringLiteral("/nonexistent/etiketpost.ini"));
    EXPECT_EQ(config.orderDatabase.port, 3306);
    EXPECT_EQ(config.orderDatabase.database, QStringLiteral("vks"));
    EXPECT_EQ(config.orderDatabase.user, QStringLiteral("registrering"));
    EXPECT_EQ(config.orderDatabase.password, QStringLiteral("Hapkrum"));
    EXPECT_TRUE(config.orderDatabase.host.isEmpty());
    EXPECT_TRUE(config.orderDatabase.socket.isEmpty());
    EXPECT_EQ(config.readerPlugin, QStringLiteral("tvplugin"));
    EXPECT_EQ(config.mailFiles.inputFile, QStringLiteral("l:\\mail.ind"));
    EXPECT_EQ(config.mailFiles.outputFolder, QStringLiteral("l:\\mail\\"));
}

TEST(StationConfigTest, KeysOfTheFileReplaceTheDefaults) {
    QTemporaryDir dir;
    const app::StationConfig config =
        app::StationConfig::load(writeIni(dir, "[OrderDatabase]\n"
                                               "Host=ordre.vks.local\n"
                                               "TestHost=ordretest.vks.local\n"
                                               "Port=3307\n"
                                               "Password=Ha,pk rum\n"
                                               "ReadTimeout=20\n"
                                               "LockWaitTimeout=3\n"
                                               "[Rfid]\n"
                                               "Plugin=/opt/reader/libtvplugin.so\n"
                                               "[Mail]\n"
                                               "InputFile=l:/post/mail.ind\n"
                                               "OutputFolder=\"m:\\\\mail\\\\\"\n"));
    EXPECT_EQ(config.orderDatabase.host, QStringLiteral("ordre.vks.local"));
    EXPECT_EQ(config.orderDatabase.testHost, QStringLiteral("ordretest.vks.local"));
    EXPECT_EQ(config.orderDatabase.port, 3307);
    EXPECT_EQ(config.orderDatabase.password, QStringLiteral("Ha,pk rum"));
    EXPECT_EQ(config.orderDatabase.user, QStringLiteral("registrering"));
    EXPECT_EQ(config.orderDatabase.readTimeoutSeconds, 20);
    EXPECT_EQ(config.orderDatabase.lockWaitTimeoutSeconds, 3);
    EXPECT_EQ(config.orderDatabase.connectTimeoutSeconds, 5) << "a key left out keeps its default";
    EXPECT_EQ(config.readerPlugin, QStringLiteral("/opt/reader/libtvplugin.so"));
    EXPECT_EQ(config.mailFiles.inputFile, QStringLiteral("l:/post/mail.ind"));
    EXPECT_EQ(config.mailFiles.outputFolder, QStringLiteral("m:\\mail\\"));
}

TEST(StationConfigTest, APortThatIsNoNumberIsAConversionError) {
    QTemporaryDir dir;
    EXPECT_THROW(app::StationConfig::load(writeIni(dir, "[OrderDatabase]\nPort=33o6\n")),
                 data::ConversionError);
}

TEST(StationConfigTest, TheEnvironmentNamesTheFileElseOneBesideTheProgramElseTheSystemsFile) {
    const QByteArray saved = qgetenv("ETIKETPOST_CONFIG");
    qputenv("ETIKETPOST_CONFIG", "/etc/vks/station.ini");
    EXPECT_EQ(app::StationConfig::path(), QStringLiteral("/etc/vks/station.ini"));
    qunsetenv("ETIKETPOST_CONFIG");
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/etiketpost.ini");
    ASSERT_FALSE(QFile::exists(beside));
    EXPECT_EQ(app::StationConfig::path(), QStringLiteral("/etc/etiketpost/etiketpost.ini"));
    QFile file(beside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(app::StationConfig::path(), beside);
    QFile::remove(beside);
    qputenv("ETIKETPOST_CONFIG", saved);
}

} // namespace
