#include "data/IniFile.h"
#include "QStringPrinting.h"
#include "TestIniFile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// Values read as Qt's own INI reader reads them, so that the files it wrote stay good; and the two
// places where the station takes a value as written where Qt would not.
TEST(IniFile, ValuesReadAsQtReadsThemSaveWhereQtWouldChangeThem) {
    const struct {
        const char* written;
        const char* meant;
        bool asQt; // QSettings reads the line the same way
    } cases[] = {
        {"plain", "plain", true},
        {"  blanks around  ", "blanks around", true},
        {"\"  quoted blanks  \"", "  quoted blanks  ", true},
        {"\"quoted\" ; a comment", "quoted", true},
        {"\"a;b,c\"", "a;b,c", true},
        {"ab\\\"cd", "ab\"cd", true},
        {"\"ab\\\"cd\"", "ab\"cd", true},
        {"ab\"c\"d", "abcd", true},
        {"ab#cd", "ab#cd", true},
        {"#ab", "#ab", true},
        {"a=b==c", "a=b==c", true},
        {"a\\\\b", "a\\b", true},
        {"l:/mail/", "l:/mail/", true},
        {"tab\\tx", "tab\tx", true},
        {"caf\\xe9", "café", true},
        {"Århus", "Århus", true},
        // An unquoted ";" is no comment but part of the value: ODBC strings and passwords hold them.
        {"Driver=FreeTDS;Server=sql01\\NAV", "Driver=FreeTDS;Server=sql01\\NAV", false},
        {"se;cr\"et", "se;cr\"et", false},
        // An unquoted "," is part of the value, blanks and all; Qt would make a list of it.
        {"db1, db2:3307", "db1, db2:3307", false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = writeTestIni(dir, QByteArray("[G]\nKey=") + c.written + "\nAfter=1\n");
        const data::IniFile ini(path);
        EXPECT_TRUE(ini.problems().isEmpty()) << c.written;
        EXPECT_EQ(ini.text(QStringLiteral("G/Key"), QStringLiteral("?")), QString::fromUtf8(c.meant))
            << c.written;
        EXPECT_EQ(ini.text(QStringLiteral("G/After"), QStringLiteral("?")), QStringLiteral("1")) << c.written;
        if (c.asQt) {
            EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("G/Key")).toString(),
                      QString::fromUtf8(c.meant))
                << c.written;
        }
    }
}

// Lines Qt would read as something else than written: each is a problem naming the file and the line,
// and the values around it are still read.
TEST(IniFile, LinesThatCannotBeReadAsWrittenAreNamedByTheirNumber) {
    const struct {
        const char* line;
        const char* problem; // after "file, linje 3: "
    } cases[] = {
        {"Password=ab\"cd", "[G] Password: værdien har et anførselstegn"},
        {"Key=\"ab\\\"", "[G] Key: værdien har et anførselstegn"},
        {"Folder=l:/mail\\", "[G] Folder: værdien ender med \\"},
        {"InputFile=l:\\mail.ind", "[G] InputFile: værdien har \\m"},
        {"Host orders.lager.local", "linjen er hverken"},
        {"=value", "linjen er hverken"},
        {"[Erp", "gruppens overskrift mangler"},
        {"First=2", "[G] First står også på linje 2."},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = writeTestIni(dir, QByteArray("[G]\nFirst=1\n") + c.line + "\n[H]\nAfter=1\n");
        const data::IniFile ini(path);
        ASSERT_EQ(ini.problems().size(), 1) << c.line;
        EXPECT_TRUE(ini.problems()[0].group.isEmpty()) << c.line;
        EXPECT_TRUE(ini.problems()[0].text.startsWith(path + QStringLiteral(", linje 3: ") +
                                                      QString::fromUtf8(c.problem)))
            << ini.problems()[0].text.toStdString();
        EXPECT_FALSE(ini.problems()[0].text.contains(QStringLiteral("ab"))) << "a value is never repeated";
        EXPECT_EQ(ini.text(QStringLiteral("G/First"), QStringLiteral("?")), QStringLiteral("1")) << c.line;
        EXPECT_EQ(ini.text(QStringLiteral("H/After"), QStringLiteral("?")), QStringLiteral("1")) << c.line;
    }
}

// The files the packages install as they stand: the station and the board start on them.
TEST(IniFile, TheExampleFilesAreReadWithoutProblems) {
    for (const char* example : {"etiketpost.ini.example", "etiketpost-board.ini.example"}) {
        const data::IniFile ini(QStringLiteral(ETIKETPOST_SOURCE_DIR "/") + QString::fromLatin1(example));
        EXPECT_TRUE(ini.problems().isEmpty())
            << example << ": " << ini.problems().value(0).text.toStdString();
        EXPECT_TRUE(ini.hasGroup(QStringLiteral("OrderDatabase"))) << example;
    }
}

} // namespace
