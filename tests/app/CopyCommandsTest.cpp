#include "StationRig.h"
#include "data/StatementWait.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace etiketpost;

// The searches, reprints and title display of the main window, pressed as the operator presses them.

namespace {

QStringList listedIds(const station::CopyList& copies) {
    QStringList ids;
    for (int row = 0; row < copies.size(); ++row)
        ids << copies.data(copies.index(row, 0)).toString();
    return ids;
}

TEST(CopySearches, FillTheCopyListOrLeaveItWhenTheFieldIsEmpty) {
    StationRig rig;
    const station::CopyList& copies = rig.window.copyList();
    EXPECT_FALSE(copies.isOpen());

    rig.type(QStringLiteral("700002"));
    rig.click("bVarenr");
    EXPECT_EQ(listedIds(copies), (QStringList{"7", "6"})) << "by order line";
    EXPECT_EQ(copies.headerData(0, Qt::Horizontal).toString(), QStringLiteral("id"));
    EXPECT_EQ(copies.columnCount(), 6);

    rig.type(QStringLiteral("SO-1  "));
    rig.click("Button3");
    EXPECT_EQ(listedIds(copies), (QStringList{"7", "6"}));

    rig.type(QString());
    rig.click("bVarenr");
    rig.click("Button3");
    EXPECT_EQ(listedIds(copies), (QStringList{"7", "6"})) << "an empty field searches nothing";

    // An empty field finds the copies, with order and line, that have no number yet.
    rig.click("bMatNr");
    QStringList unnumbered = listedIds(copies);
    unnumbered.sort();
    EXPECT_EQ(unnumbered, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));

    // A copy whose order is gone is found alone, without a customer.
    rig.type(QStringLiteral("7000000019"));
    rig.click("bMatNr");
    EXPECT_EQ(listedIds(copies), QStringList{"9"});
    EXPECT_TRUE(copies.isShortShape());
    EXPECT_TRUE(rig.printed.printed.empty());
}

TEST(Reprint, RepeatedPressesPrintTheCopiesInTurnThenTheLastAgain) {
    StationRig rig;
    rig.type(QStringLiteral("700002"));
    rig.click("bVarenr");
    for (int press = 0; press < 3; ++press)
        rig.click("bPrint");

    // Row 1 is copy 7, row 2 copy 6: numbered at their first print, not again.
    EXPECT_EQ(rig.printedNumbers(), (QStringList{"1000000007", "1000000015", "1000000015"}));
    EXPECT_EQ(rig.copyState(7), "1000000007||stamped") << "a reprint stores no goods-flow code";
    EXPECT_EQ(rig.copyState(6), "1000000015||stamped");
    EXPECT_EQ(rig.op.customerPrompts, 0);

    rig.click("bPrintAlle");
    EXPECT_EQ(rig.printedNumbers().mid(3), (QStringList{"1000000007", "1000000015"}));
}

TEST(Reprint, TheShortListAsksForTheCustomerForOneCopyButNotForAll) {
    StationRig rig;
    rig.op.customerNumber = QStringLiteral("K1");
    rig.scan(QStringLiteral("7000000019"));
    EXPECT_EQ(rig.op.customerPrompts, 1);
    EXPECT_EQ(rig.printedNumbers(), QStringList{"7000000019"});
    EXPECT_EQ(rig.printed.last().component(QStringLiteral("BibNavn")).text,
              QStringLiteral("Nordby Bibliotek"));

    // Without a customer the copy cannot be read with its order, so nothing is printed.
    rig.click("bPrintAlle");
    EXPECT_EQ(rig.op.customerPrompts, 1);
    EXPECT_EQ(rig.printed.printed.size(), 1u);
    EXPECT_TRUE(rig.op.messages.isEmpty());
}

TEST(Reprint, AnEmptyOrClosedCopyListPrintsNothing) {
    StationRig rig;
    rig.click("bPrint");
    rig.click("bPrintAlle");
    rig.click("Button2");
    rig.type(QStringLiteral("no-such-order"));
    rig.click("bVarenr");
    rig.click("bPrint");
    rig.click("bPrintAlle");
    rig.click("Button2");
    EXPECT_TRUE(rig.printed.printed.empty());
    EXPECT_TRUE(rig.op.messages.isEmpty());
    EXPECT_TRUE(rig.errors.isEmpty());
    EXPECT_TRUE(rig.searchAndPrintButtonsEnabled());
}

TEST(MaterialNumberCommand, NumbersTheCurrentCopyWithoutPrintingOrCountingIt) {
    StationRig rig;
    rig.type(QStringLiteral("700002"));
    rig.click("bVarenr");
    rig.click("Button2");
    rig.click("Button2");
    EXPECT_EQ(rig.copyState(7), "1000000007||unstamped");
    EXPECT_EQ(rig.copyState(6), "||unstamped") << "the cursor stays";
    EXPECT_TRUE(rig.printed.printed.empty());
    const station::CopyList& copies = rig.window.copyList();
    EXPECT_EQ(copies.data(copies.index(0, 2)).toString(), QStringLiteral("1000000007"));
}

TEST(CheckNumberSeries, TellsTheNumbersLeft) {
    StationRig rig;
    rig.click("bCheckStat");
    EXPECT_EQ(rig.op.messages, QStringList{"Der er stadig 500000 numrer tilbage i serien"});
}

// The hourglass shows while each statement runs and is gone after it, also when the statement fails
// and the command ends in the error box.
TEST(WaitCursor, ShowsWhileAStatementRunsAndGoesOnEveryPath) {
    StationRig rig;
    ui::showWaitCursorWhileStatementsRun();
    const data::StatementWaitIndicator shown = data::statementWaitIndicator();
    QList<Qt::CursorShape> duringStatements;
    data::setStatementWaitIndicator({.begin =
                                         [&] {
                                             shown.begin();
                                             const QCursor* cursor = QGuiApplication::overrideCursor();
                                             duringStatements << (cursor ? cursor->shape() : Qt::ArrowCursor);
                                         },
                                     .end = shown.end});

    rig.type(QStringLiteral("11111111"));
    rig.click("bVisBibliografisk");
    EXPECT_TRUE(rig.errors.isEmpty());
    EXPECT_FALSE(duringStatements.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    rig.db.sql(QStringLiteral("DROP TABLE titler"));
    rig.click("bVisBibliografisk");
    EXPECT_EQ(rig.errors.size(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "restored after the failed statement";
    EXPECT_EQ(duringStatements.count(Qt::WaitCursor), duringStatements.size());
    data::setStatementWaitIndicator({});
}

// The hidden mail-file splitter clears the RFID log, but only once it has its files: a mail file that
// is not there stops it with the file's name and leaves the log as it was.
TEST(MailFileSplit, ClearsTheRfidLogOnlyOnceItsFilesAreOpen) {
    QTemporaryDir folder;
    StationRigSetup setup;
    setup.mailFiles = {folder.filePath(QStringLiteral("mail.ind")), folder.path()};
    StationRig rig(setup);
    auto* log = rig.control<QPlainTextEdit>("Memo1");
    log->setPlainText(QStringLiteral("Tag skrevet: 1000000010"));

    rig.click("Button4");
    ASSERT_EQ(rig.errors.size(), 1);
    EXPECT_TRUE(rig.errors.first().contains(QStringLiteral("mail.ind"))) << rig.errors.first().toStdString();
    EXPECT_EQ(log->toPlainText(), QStringLiteral("Tag skrevet: 1000000010"));

    QFile input(setup.mailFiles.inputFile);
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    input.write("HELO vks\nRCPT: ind\n");
    input.close();
    rig.click("Button4");
    EXPECT_EQ(rig.errors.size(), 1);
    EXPECT_TRUE(log->toPlainText().isEmpty());
    EXPECT_EQ(rig.control<QPlainTextEdit>("Memo2")->toPlainText(), QStringLiteral("1"));
}

TEST(TitleDisplay, ShowsAndCopiesTheTitleTextOfAFaustNumber) {
    StationRig rig;
    auto* re1 = rig.control<QTextEdit>("re1");
    rig.type(QStringLiteral("11111111 "));
    rig.click("bVisBibliografisk");

    EXPECT_FALSE(re1->isHidden());
    EXPECT_EQ(re1->toPlainText(), QStringLiteral("86\nLind, Ole\nHavets sang - 2\nLix 12"));
    EXPECT_EQ(rig.control<QPlainTextEdit>("Memo1")->toPlainText(),
              QStringLiteral("Lind, Ole: Havets sang. Bind 2. Gyldendal, 2019"));
    EXPECT_EQ(rig.control<QPlainTextEdit>("Memo2")->toPlainText(),
              QStringLiteral("b 86\nLind, Ole\nHavets sang - 2\nLix 12"));
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasHtml());
    EXPECT_TRUE(copied->html().contains(QStringLiteral("font-size:15pt"))) << copied->html().toStdString();
    EXPECT_EQ(copied->text(), re1->toPlainText());

    // Without "Bindtal" the volume goes; "sk" is no shelf mark, so the text starts with the author.
    rig.control<QCheckBox>("cbBindtal")->setChecked(false);
    rig.type(QStringLiteral("22222222"));
    rig.click("bVisBibliografisk");
    EXPECT_EQ(re1->toPlainText(), QStringLiteral("Ditlevsen, Tove\nGaden\nBarndom\n+ cd"));

    rig.type(QStringLiteral("99999999"));
    rig.click("bVisBibliografisk");
    EXPECT_FALSE(re1->isHidden());
    EXPECT_TRUE(re1->toPlainText().isEmpty());
    EXPECT_TRUE(rig.control<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    EXPECT_TRUE(rig.control<QPlainTextEdit>("Memo2")->toPlainText().isEmpty());
}

TEST(TitleDisplay, OnlyAnEightCharacterFaustNumberIsShown) {
    StationRig rig;
    for (const char* text : {"1111111", "111111111"}) {
        rig.type(QString::fromLatin1(text));
        rig.click("bVisBibliografisk");
        EXPECT_TRUE(rig.control<QTextEdit>("re1")->isHidden()) << text;
    }
}

} // namespace
