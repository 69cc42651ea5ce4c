#include "StationRig.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

// The operator's RFID buttons against the simulated reader, which start-up has not initialised here.

namespace {

class RfidConsoleTest : public ::testing::Test {
protected:
    QStringList rfidLog() const {
        const QString text = rig.control<QPlainTextEdit>("Memo1")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
    QStringList readerCalls() const {
        QFile file(rig.readerFolder.filePath(QStringLiteral("log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList calls;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                calls << QString::fromLatin1(line);
        return calls;
    }

    StationRig rig;
};

TEST_F(RfidConsoleTest, StartReaderInitialisesTheReaderEveryTime) {
    rig.writeReaderFile(QStringLiteral("init_status"), "3");
    rig.click("Button1");
    rig.click("Button1");
    EXPECT_EQ(rfidLog(), (QStringList{"RFID Init: 3", "RFID Init: 3"}));
    EXPECT_EQ(readerCalls(), (QStringList{"gl_initreader\t\t0\t0\t0\t3", "gl_initreader\t\t0\t0\t0\t3"}));
}

TEST_F(RfidConsoleTest, CheckReadAndCountReportTheTagsInTheField) {
    rig.click("Button6");
    rig.writeReaderFile(QStringLiteral("field"), "1000000007\n1000000015\n");
    rig.click("Button6");
    rig.click("Button7");
    EXPECT_EQ(rfidLog(), (QStringList{"0 Tags fundet", "RFID Read: ", "2 Tags fundet",
                                      "RFID Read: 1000000007", "1000000015", "2"}));
}

TEST_F(RfidConsoleTest, WriteRfidWritesTheScanFieldAsItStands) {
    rig.writeReaderFile(QStringLiteral("write_delay_ms"), "20");
    rig.type(QStringLiteral(" 1000000007"));
    rig.click("Button5");
    rig.type(QString());
    rig.click("Button5");
    EXPECT_EQ(rfidLog().filter(QStringLiteral("RFID Write: ")),
              (QStringList{"RFID Write: 0", "RFID Write: 0"}));
    const QStringList writes = readerCalls().filter(QStringLiteral("gl_writetags"));
    ASSERT_EQ(writes.size(), 2);
    EXPECT_TRUE(writes[0].startsWith(QStringLiteral("gl_writetags\t 1000000007\t1\t0\t")));
    EXPECT_TRUE(writes[1].startsWith(QStringLiteral("gl_writetags\t\t1\t0\t")));
    EXPECT_TRUE(rig.op.retryQuestions.isEmpty()) << "20 ms is above the console's minimum";

    // A refused write asks again; Cancel keeps the plug-in's status.
    rig.writeReaderFile(QStringLiteral("write_status"), "5");
    rig.click("Button5");
    EXPECT_EQ(rig.op.retryQuestions.size(), 1);
    EXPECT_EQ(rfidLog().last(), QStringLiteral("RFID Write: 5"));
}

} // namespace
