/*
 * Checks how the station's ini file becomes its settings, from the choice of the file's path to
 * the refusal of a bad file at start. Each test that needs a file writes one into a temporary
 * folder of its own and reads it by one or more of three ways: `StationConfig::load` for the bare
 * values, `app::configForStart` for what a start would accept, and the real program run with
 * `--check` for what the operator reads. The presenter of `ui::ErrorBox` and the environment of
 * this process are shared by the whole test program, so a test that replaces the presenter clears
 * it again before its captured variables go. The program under `--check` gets a changed copy of
 * the environment instead.
 */
#include "station/StationConfig.h"
#include "TestIniFile.h"
#include "TestOrderDatabase.h"
#include "app/StartupConfig.h"
#include "data/OperatorTexts.h"
#include "ui/ErrorBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

TEST(StationConfigTest, MissingFileGivesTheDefaults) {
    // A path that does not exist is no failure for `load`: it returns a usable configuration, and
    // the fields compared below hold the built-in values. Host and socket are empty among them.
    const station::StationConfig config =
        station::StationConfig::load(QStringLiteral("/nonexistent/etiketpost.ini"));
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
    const station::StationConfig config =
        station::StationConfig::load(writeTestIni(dir, "[OrderDatabase]\n"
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
    // The comma and the blank stay part of one value. Reading the file with QSettings' own ini
    // format would split an unquoted value at the comma into a list.
    EXPECT_EQ(config.orderDatabase.password, QStringLiteral("Ha,pk rum"));
    // The group is in the file but this key is not, so defaults are replaced key by key and not a
    // group at a time.
    EXPECT_EQ(config.orderDatabase.user, QStringLiteral("registrering"));
    EXPECT_EQ(config.orderDatabase.readTimeoutSeconds, 20);
    EXPECT_EQ(config.orderDatabase.lockWaitTimeoutSeconds, 3);
    EXPECT_EQ(config.orderDatabase.connectTimeoutSeconds, 5) << "a key left out keeps its default";
    EXPECT_EQ(config.readerPlugin, QStringLiteral("/opt/reader/libtvplugin.so"));
    EXPECT_EQ(config.mailFiles.inputFile, QStringLiteral("l:/post/mail.ind"));
    EXPECT_EQ(config.mailFiles.outputFolder, QStringLiteral("m:\\mail\\"));
    EXPECT_TRUE(config.problems.isEmpty());
}

// Settings the station cannot use as written. Each is named, with its key, its file and what would be
// right, as a line of --check (which carries on and ends with 1) and in the box that ends the start.
TEST(StationConfigTest, BadSettingsAreNamedByTheCheckAndRefusedAtStart) {
    // One file that must be refused, and the one problem it must give. The expected text keeps its
    // %1 until the loop knows the path, so texts with markers of their own, such as iniKeyTwice,
    // have to be filled in before they are joined to it.
    struct BadSetting {
        QByteArray ini;        // written after a line that sends the ERP check to no driver at all
        QString expected;      // the problem's text, %1 the file's path
        bool asFolder = false; // the path names a folder instead
    };
    // Used for values that do not parse as a whole number, an empty one included. The upper limit
    // is a parameter because a port may go to 65535 and a time-out to 3600.
    const auto notNumber = [](const char* written, int maximum) {
        return QStringLiteral("%1: [OrderDatabase] ") + QString::fromLatin1(written) +
               QStringLiteral(" er ikke et helt tal. Skriv et helt tal fra 1 til ") +
               QString::number(maximum) + u'.';
    };
    // Used for whole numbers outside 1 to 3600. 99999999999 belongs here although it does not fit
    // a 32-bit int: it must be reported as out of range, not as something that is no number.
    const auto beyond = [](const char* written) {
        return QStringLiteral("%1: [OrderDatabase] ") + QString::fromLatin1(written) +
               QStringLiteral(" er uden for det tilladte. Skriv et helt tal fra 1 til 3600.");
    };
    const BadSetting cases[] = {
        {"[OrderDatabase]\nPort=abc\n", notNumber("Port=abc", 65535)},
        {"[OrderDatabase]\nPort=\n", notNumber("Port=", 65535)},
        {"[OrderDatabase]\nConnectTimeout=fem\n", notNumber("ConnectTimeout=fem", 3600)},
        {"[OrderDatabase]\nLockWaitTimeout=5s\n", notNumber("LockWaitTimeout=5s", 3600)},
        {"[OrderDatabase]\nReadTimeout=1.5\n", notNumber("ReadTimeout=1.5", 3600)},
        {"[OrderDatabase]\nLockWaitTimeout=99999999999\n", beyond("LockWaitTimeout=99999999999")},
        {"[OrderDatabase]\nLockWaitTimeout=2147483647\n", beyond("LockWaitTimeout=2147483647")},
        {"[OrderDatabase]\nReadTimeout=0\n", beyond("ReadTimeout=0")},
        {"[OrderDatabase]\nReadTimeout=-1\n", beyond("ReadTimeout=-1")},
        {"[OrderDatabase]\nWriteTimeout=-5\n", beyond("WriteTimeout=-5")},
        {"[OrderDatabase]\nConnectTimeout=-3\n", beyond("ConnectTimeout=-3")},
        {"[OrderDatabase]\nLockWaitTimeout=-1\n", beyond("LockWaitTimeout=-1")},
        {"[OrderDatabase]\nPort=70000\n",
         QStringLiteral(
             "%1: [OrderDatabase] Port=70000 er uden for det tilladte. Skriv et helt tal fra 1 til "
             "65535.")},
        {"[OrderDatabase]\nLockWaitTimeout=20\n",
         QStringLiteral(
             "%1: [OrderDatabase] LockWaitTimeout=20 skal være mindre end ReadTimeout=15, så "
             "ventetiden på en lås ender, før forbindelsen opgives. Skriv et helt tal fra 1 til 14.")},
        {"[OrderDatabase]\nSocket=/nonexistent/mysqld.sock\n[Erp]\nPort=14x3\n",
         QStringLiteral("%1: [Erp] Port=14x3 er ikke et helt tal. Skriv et helt tal fra 1 til 65535.")},
        {"[Ordredatabase]\nHost=ordre.vks.local\n",
         QStringLiteral("%1 har ingen gruppe [OrderDatabase], så ordredatabasens standardværdier ville blive "
                        "brugt. Tilføj [OrderDatabase] med Host, User og Password.")},
        // Lines that cannot be read as written, named by their number (the file's first two lines
        // are the ERP's): the open quote would have swallowed every line after it.
        {"[OrderDatabase]\nPassword=ab\"cd\nSocket=/nonexistent/mysqld.sock\nHost=orders.lager.local\n",
         QStringLiteral("%1, linje 4: [OrderDatabase] Password: ") + data::texts::iniQuoteNotClosed},
        {"[OrderDatabase]\n[Printing\nJournal=/tmp/journal.json\n",
         QStringLiteral("%1, linje 4: ") + data::texts::iniGroupNotClosed},
        {"[OrderDatabase]\nHost orders.lager.local\n",
         QStringLiteral("%1, linje 4: ") + data::texts::iniNotKeyValue},
        {"[OrderDatabase]\nHost=orders.lager.local\nHost=orders-test.lager.local\n",
         QStringLiteral("%1, linje 5: ") + data::texts::iniKeyTwice.arg(QStringLiteral("OrderDatabase"),
                                                                        QStringLiteral("Host"),
                                                                        QStringLiteral("4"))},
        {"[OrderDatabase]\n[Mail]\nOutputFolder=l:\\mail\\\n",
         QStringLiteral("%1, linje 5: [Mail] OutputFolder: ") +
             data::texts::iniUnknownEscape.arg(QStringLiteral("m"))},
        {"[OrderDatabase]\n[Mail]\nOutputFolder=l:/mail\\\n",
         QStringLiteral("%1, linje 5: [Mail] OutputFolder: ") + data::texts::iniTrailingBackslash},
        {{}, QStringLiteral("%1 er en mappe, ikke en fil. Peg på konfigurationsfilen selv."), true},
    };
    for (const BadSetting& c : cases) {
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("etiketpost.ini"));
        // For the folder case a directory is made under the very name the ini file would have;
        // `c.ini` is then not used.
        if (c.asFolder)
            QDir().mkpath(path);
        else
            path = writeTestIni(dir, "[Erp]\nConnectionString=Driver=IngenDriver\n" + c.ini);
        // The same rights serve both kinds of path. The execute right is there for the folder
        // case, as a Unix directory cannot be entered without it.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString expected = c.expected.arg(path);

        QProcess check;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ETIKETPOST_CONFIG"), path);
        env.insert(QStringLiteral("TVPLUGIN_SIM_DIR"), dir.path());
        check.setProcessEnvironment(env);
        check.start(QStringLiteral(ETIKETPOST_BIN_DIR "/etiketpost"), {QStringLiteral("--check")});
        // Two minutes at most. A program that could not be started gives false here too, and the
        // assertion then ends the whole test, leaving the remaining cases untried.
        ASSERT_TRUE(check.waitForFinished(120000));
        const QString output = QString::fromUtf8(check.readAllStandardOutput());
        // Told apart from the exit code, so that a crash is not mistaken for the check's own
        // verdict of 1.
        EXPECT_EQ(check.exitStatus(), QProcess::NormalExit) << check.readAllStandardError().toStdString();
        EXPECT_EQ(check.exitCode(), 1) << output.toStdString();
        // The output is split first so that `contains` compares whole lines: text added before or
        // after the problem on its line fails the case.
        EXPECT_TRUE(output.split(u'\n').contains(QStringLiteral("FEJL  Konfiguration: ") + expected))
            << expected.toStdString() << "\n"
            << output.toStdString();
        // The rest of the check still runs, and it tries no defaults in place of what the file says.
        EXPECT_TRUE(output.contains(QStringLiteral("RFID-plug-in: "))) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("OK    Ordredatabase"))) << output.toStdString();

        QStringList boxes;
        // The presenter collects the text where a box would otherwise be shown. It holds a
        // reference to `boxes`, which lives for one turn of the loop, so it is cleared below
        // before that list goes out of scope.
        ui::ErrorBox::setPresenter([&boxes](const QString& text) { boxes << text; });
        EXPECT_FALSE(app::configForStart(path).has_value()) << expected.toStdString();
        ui::ErrorBox::setPresenter({});
        // Comparing the whole list demands exactly one box with exactly one problem in it. A
        // second complaint about the same file, for instance about the [Erp] group that the
        // Port=14x3 case opens twice, would fail here.
        EXPECT_EQ(boxes, QStringList(QStringLiteral("Etiketpost kan ikke starte, før konfigurationen er "
                                                    "rettet:\n") +
                                     expected));
    }
}

// A password may hold any character, written as the guide says: bare, or in double quotes with \"
// and \\ for a quote and a backslash. The one with all of them logs in to the server through --check.
TEST(StationConfigTest, PasswordsHoldAnyCharacterWrittenAsTheGuideSays) {
    // `written` is the text after "Password=" in the file, `meant` the password it stands for,
    // both with C++ escaping on top. In the first row the file holds ab\"cd, which means ab"cd. A
    // semicolon in a bare value belongs to the password, while one after the closing quote starts
    // a remark that is dropped; blanks at the ends are kept by the quotes.
    const struct {
        const char* written;
        const char* meant;
    } cases[] = {
        {"ab\\\"cd", "ab\"cd"},
        {"\"ab\\\"cd\"", "ab\"cd"},
        {"ab;cd", "ab;cd"},
        {"\"ab;cd\" ; the new one", "ab;cd"},
        {"#ab#cd", "#ab#cd"},
        {"ab=cd=", "ab=cd="},
        {"ab\\\\cd", "ab\\cd"},
        {"\" ab,cd \"", " ab,cd "},
        {"\"a\\\"b;c#d=e\\\\f\"", "a\"b;c#d=e\\f"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path =
            writeTestIni(dir, QByteArray("[OrderDatabase]\nPassword=") + c.written + "\nUser=u\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A box of any kind fails the case and shows its text. The presenter is cleared before the
        // ASSERT below, which could leave the test early.
        ui::ErrorBox::setPresenter([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
        const std::optional<station::StationConfig> config = app::configForStart(path);
        ui::ErrorBox::setPresenter({});
        ASSERT_TRUE(config.has_value()) << c.written;
        EXPECT_EQ(config->orderDatabase.password, QString::fromUtf8(c.meant)) << c.written;
        // User stands on the line after the password, so this shows that the password's quotes,
        // semicolons and backslashes did not run on into the next line.
        EXPECT_EQ(config->orderDatabase.user, QStringLiteral("u")) << c.written;
    }

    TestOrderDatabase db;
    // The account is given the password in SQL's own escaping: the literal puts two backslashes in
    // the statement and MariaDB reads them as one, the same password the ini file below spells in
    // its double quotes. Its rights cover this test's database only.
    db.sql(QStringLiteral(
               "CREATE USER 'etk_kodeord'@'localhost' IDENTIFIED BY 'a\"b;c#d=e\\\\f';"
               "GRANT SELECT, INSERT, UPDATE, DELETE, LOCK TABLES ON `%1`.* TO 'etk_kodeord'@'localhost';")
               .arg(db.name()));
    QTemporaryDir dir;
    const QString path =
        writeTestIni(dir, QStringLiteral("[OrderDatabase]\nSocket=%1\nDatabase=%2\nUser=etk_kodeord\n"
                                         "Password=\"a\\\"b;c#d=e\\\\f\"\n")
                              .arg(db.settings().socket, db.name())
                              .toUtf8());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess check;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ETIKETPOST_CONFIG"), path);
    check.setProcessEnvironment(env);
    check.start(QStringLiteral(ETIKETPOST_BIN_DIR "/etiketpost"), {QStringLiteral("--check")});
    ASSERT_TRUE(check.waitForFinished(120000));
    const QString output = QString::fromUtf8(check.readAllStandardOutput());
    // The output has been read by now, so the account can go before the results are judged; a
    // failed expectation below does not leave it on the server.
    db.sql(QStringLiteral("DROP USER 'etk_kodeord'@'localhost';"));
    EXPECT_TRUE(output.contains(QStringLiteral("OK    Konfiguration: "))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("OK    Ordredatabase: "))) << output.toStdString();
    // A piece from the middle of the password is searched for, without its quote or backslash, so
    // that it would be found however those two were escaped in the output.
    EXPECT_FALSE(output.contains(QStringLiteral("c#d=e"))) << "the password is never shown";
}

TEST(StationConfigTest, AWholeFileOfGoodSettingsStartsAndNamesTheGroupsItLeavesOut) {
    QTemporaryDir dir;
    // Values at the edges of what is allowed: a plus sign before the port, the longest
    // ReadTimeout, the longest LockWaitTimeout that is still below it (3600 - 1 = 3599) and the
    // lowest port.
    const QString path =
        writeTestIni(dir, "[OrderDatabase]\nPort=+3307\nReadTimeout=3600\nLockWaitTimeout=3599\n"
                          "[Erp]\nPort=1\n");
    ui::ErrorBox::setPresenter([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    const std::optional<station::StationConfig> config = app::configForStart(path);
    ui::ErrorBox::setPresenter({});
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->orderDatabase.port, 3307);
    EXPECT_EQ(config->orderDatabase.lockWaitTimeoutSeconds, 3599);
    EXPECT_EQ(config->erp.port, 1);
    // Leaving out these groups is reported but does not stop the start, unlike a missing
    // [OrderDatabase], which is refused as a problem.
    EXPECT_EQ(config->groupsLeftOut, QStringList({QStringLiteral("Rfid"), QStringLiteral("Mail")}));
}

TEST(StationConfigTest, TheEnvironmentNamesTheFileElseOneBesideTheProgramElseTheSystemsFile) {
    // The variable outranks both other places, so it has to be out of the way while they are
    // tried, and is put back at the end for the tests that run later in this process.
    const QByteArray saved = qgetenv("ETIKETPOST_CONFIG");
    qputenv("ETIKETPOST_CONFIG", "/etc/vks/station.ini");
    EXPECT_EQ(station::StationConfig::path(), QStringLiteral("/etc/vks/station.ini"));
    qunsetenv("ETIKETPOST_CONFIG");
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/etiketpost.ini");
    // A file already beside the test program would hide the system's path in the next check, and
    // the end of this test would overwrite and delete it.
    ASSERT_FALSE(QFile::exists(beside));
    EXPECT_EQ(station::StationConfig::path(), QStringLiteral("/etc/etiketpost/etiketpost.ini"));
    // An empty file is enough, since the choice of path does not depend on what the file holds.
    QFile file(beside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(station::StationConfig::path(), beside);
    // Left in place, it would be picked by later calls of `path()` in this program when the
    // variable is not set, and would fail the assertion above on the next run.
    QFile::remove(beside);
    qputenv("ETIKETPOST_CONFIG", saved);
}

} // namespace
