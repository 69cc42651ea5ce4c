#include "station/MailFileSplitter.h"
#include "data/StationError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

class MailFileSplitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mail")));
        files.inputFile = dir.filePath(QStringLiteral("mail.ind"));
        files.outputFolder = dir.filePath(QStringLiteral("mail"));
    }
    void writeInput(const QByteArray& bytes) {
        QFile input(files.inputFile);
        ASSERT_TRUE(input.open(QIODevice::WriteOnly));
        input.write(bytes);
    }
    QByteArray output(int number) const {
        QFile file(QDir(files.outputFolder).filePath(QString::number(number) + QStringLiteral(".eml")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QStringList outputNames() const { return QDir(files.outputFolder).entryList(QDir::Files, QDir::Name); }
    void split() {
        station::splitMailFile(files, {.filesOpened = [this] { opened = lines == 0; },
                                       .line = [this] { ++lines; },
                                       .newFile = [this](int number) { newFiles << number; }});
    }

    QTemporaryDir dir;
    station::MailFileSettings files;
    int lines = 0;
    bool opened = false; // both files open, before the first line
    QList<int> newFiles;
};

TEST_F(MailFileSplitterTest, EveryRecipientLineStartsAFileWithTheLineBeforeIt) {
    writeInput("HELO vks\nFrom: a@vks.dk\nRCPT: ind\nbody 1\r\nTo: b\nRCPT: ind\nbody 2");
    split();
    EXPECT_EQ(output(0), "HELO vks\r\nFrom: a@vks.dk\r\n");
    EXPECT_EQ(output(1), "From: a@vks.dk\r\nRCPT: ind\r\nbody 1\r\nTo: b\r\n");
    EXPECT_EQ(output(2), "To: b\r\nRCPT: ind\r\nbody 2\r\n");
    EXPECT_EQ(newFiles, (QList<int>{1, 2}));
    EXPECT_EQ(lines, 7);
    EXPECT_TRUE(opened);
}

TEST_F(MailFileSplitterTest, AFileWithoutRecipientLinesIsCopiedWholeAsBytes) {
    writeInput("Emne: M\xe6rker\r\n\r\nrcpt: ind\r\nRCPT: ind \r\n");
    split();
    EXPECT_EQ(output(0), "Emne: M\xe6rker\r\n\r\nrcpt: ind\r\nRCPT: ind \r\n");
    EXPECT_EQ(outputNames(), QStringList{"0.eml"});
    EXPECT_TRUE(newFiles.isEmpty());
}

TEST_F(MailFileSplitterTest, AnEmptyFileGivesAnEmptyFileNumberedZero) {
    writeInput("");
    split();
    EXPECT_EQ(output(0), "");
}

TEST_F(MailFileSplitterTest, FilesThatCannotBeOpenedStopItWithTheirName) {
    try {
        split();
        FAIL() << "a missing input file";
    } catch (const data::StationError& error) {
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(files.inputFile))) << error.what();
    }
    EXPECT_TRUE(outputNames().isEmpty());
    EXPECT_FALSE(opened);

    writeInput("a\n");
    files.outputFolder = dir.filePath(QStringLiteral("no-such-folder"));
    EXPECT_THROW(split(), data::StationError);
    EXPECT_FALSE(opened);
}

} // namespace
