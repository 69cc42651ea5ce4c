#include "ErpDemoDatabase.h"
#include "StationRig.h"
#include "station/OperatorTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace etiketpost;

// Scans typed into the scan field and ended with Enter, on the real order database.

namespace {

const QString alreadyPrinted = station::texts::labelsAlreadyPrinted;
const QString noCopies = station::texts::noCopyData;
const QString notCatalogued = station::texts::titleNotCatalogued;

TEST(ScanDispatch, AGoodsFlowLabelLabelsAsManyFreeCopiesAsItCoversAndOnlyOnce) {
    StationRig rig;
    rig.control<QCheckBox>("cbPause")->setChecked(true);
    rig.scan(QStringLiteral("I000000011"));

    // The first two free copies of the line get the next numbers of the series, check digits included.
    EXPECT_EQ(rig.printedNumbers(), (QStringList{"1000000007", "1000000015"}));
    EXPECT_EQ(rig.copyState(1), "1000000007|I000000011|stamped");
    EXPECT_EQ(rig.copyState(2), "1000000015|I000000011|stamped");
    EXPECT_EQ(rig.copyState(3), "||unstamped");
    const station::CopyList& copies = rig.window.copyList();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies.data(copies.index(1, 2)).toString(), QStringLiteral("1000000015"))
        << "the grid shows the numbers given";
    EXPECT_EQ(rig.op.pauses, 1) << "one pause, between the two labels";
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
    EXPECT_EQ(rig.control<QLabel>("lTilbage")->text(), QStringLiteral("499998 numre tilbage"));
    EXPECT_TRUE(rig.searchAndPrintButtonsEnabled());
    auto* field = rig.control<QLineEdit>("eStregkode");
    EXPECT_EQ(field->selectedText(), QStringLiteral("I000000011")) << "selected, for the next scan";

    rig.scan(QStringLiteral("I000000011"));
    EXPECT_EQ(rig.op.messages, QStringList{alreadyPrinted});
    EXPECT_EQ(rig.printed.printed.size(), 2u);

    // A label for one copy prints without a pause.
    rig.scan(QStringLiteral("I000000055"));
    EXPECT_EQ(rig.printed.printed.size(), 3u);
    EXPECT_EQ(rig.op.pauses, 1);
    EXPECT_EQ(rig.copyState(5), "1000000023|I000000055|stamped");
}

TEST(ScanDispatch, GoodsFlowLabelsThatLabelNothing) {
    const struct {
        const char* code;
        QStringList messages;
    } cases[] = {
        {"I000000022", {notCatalogued}}, // the line's title is not in titler
        {"I000000033", {noCopies}},      // a label for no copies
        {"I000000044", {}},              // two labels carry the code
        {"I000000099", {}},              // no label carries it
        {"IΩ00000011", {}},              // a letter the order database cannot hold: no label has it
    };
    StationRig rig;
    for (const auto& c : cases) {
        rig.op.messages.clear();
        rig.scan(QString::fromUtf8(c.code));
        EXPECT_EQ(rig.op.messages, c.messages) << c.code;
        EXPECT_TRUE(rig.errors.isEmpty()) << c.code << ": " << rig.errors.join(u'\n').toStdString();
        EXPECT_TRUE(rig.searchAndPrintButtonsEnabled()) << c.code;
    }
    EXPECT_TRUE(rig.printed.printed.empty());
    EXPECT_EQ(rig.copyState(4), "||unstamped") << "the uncatalogued title's copy";
}

TEST(ScanDispatch, MaterialNumbersAreFoundAndPrintedAgain) {
    const struct {
        const char* scanned;
        const char* scanFieldAfter;
        QStringList printed;
        int listColumns;
    } cases[] = {
        {"1234567892", "1234567892", {"1234567892"}, 6},
        // Nine digits get their check digit in the scan field, and the completed number is searched.
        {"123456789", "1234567892", {"1234567892"}, 6},
        // Cleaned, the code has 10 characters, but the search gets the raw text and finds nothing.
        {"1234567892__", "1234567892__", {}, 2},
        // A small i is no goods-flow label: a material number nobody has.
        {"i000000011", "i000000011", {}, 2},
        // A letter the order database cannot hold: a material number nobody has, not a server error.
        {"12345678Ω2", "12345678Ω2", {}, 2},
    };
    for (const auto& c : cases) {
        StationRig rig;
        rig.scan(QString::fromUtf8(c.scanned));
        EXPECT_EQ(rig.control<QLineEdit>("eStregkode")->text(), QString::fromUtf8(c.scanFieldAfter))
            << c.scanned;
        EXPECT_TRUE(rig.errors.isEmpty()) << c.scanned << ": " << rig.errors.join(u'\n').toStdString();
        EXPECT_EQ(rig.printedNumbers(), c.printed) << c.scanned;
        EXPECT_EQ(rig.window.copyList().columnCount(), c.listColumns) << c.scanned;
        EXPECT_TRUE(rig.op.messages.isEmpty()) << c.scanned;
        EXPECT_EQ(rig.op.customerPrompts, 0) << c.scanned;
        EXPECT_EQ(rig.copyState(1), "||unstamped") << c.scanned << ": no goods-flow copy was touched";
    }
}

TEST(ScanDispatch, ANineCharacterCodeWithALetterShowsTheConversionErrorAndFreesTheButtons) {
    StationRig rig;
    rig.scan(QStringLiteral("12345678A"));
    ASSERT_EQ(rig.errors.size(), 1);
    EXPECT_TRUE(rig.errors[0].contains(u'A')) << rig.errors[0].toStdString();
    EXPECT_TRUE(rig.searchAndPrintButtonsEnabled());
    EXPECT_EQ(rig.control<QLineEdit>("eStregkode")->text(), QStringLiteral("12345678A"));
    EXPECT_TRUE(rig.printed.printed.empty());

    // The station goes on with the next scan.
    rig.scan(QStringLiteral("I000000011"));
    EXPECT_EQ(rig.printed.printed.size(), 2u);
}

TEST(ScanDispatch, ADatabaseErrorReachesTheErrorBoxAndTheStationStaysUsable) {
    StationRig rig;
    rig.db.sql(QStringLiteral("DROP TABLE vareflow"));
    rig.scan(QStringLiteral("I000000011"));
    ASSERT_EQ(rig.errors.size(), 1);
    EXPECT_TRUE(rig.errors[0].contains(QStringLiteral("vareflow"))) << rig.errors[0].toStdString();
    EXPECT_TRUE(rig.searchAndPrintButtonsEnabled());

    rig.scan(QStringLiteral("1234567892"));
    EXPECT_EQ(rig.printedNumbers(), QStringList{"1234567892"});
}

TEST(ScanDispatch, WorkNotesGoToTheImportAndOtherLengthsDoNothing) {
    // The ERP demo has none of these work notes: each import tells so.
    ErpDemoDatabase erp;
    StationRig rig{StationRigSetup{.erp = erp.settings()}};
    rig.scan(QStringLiteral("I000000011")); // fills the copy list, which the other lengths leave alone
    const int copiesListed = rig.window.copyList().size();

    for (const char* code : {"", "1234", "12345", "123456", "  1234567__", "12345678", "12345678901"})
        rig.scan(QString::fromLatin1(code));
    const QString noLabels = station::texts::noLabelsForWorkNote;
    EXPECT_EQ(rig.op.messages, (QStringList{noLabels, noLabels, noLabels})) << "12345, 123456 and 1234567";
    EXPECT_EQ(rig.printed.printed.size(), 2u);
    EXPECT_EQ(rig.window.copyList().size(), copiesListed);
    EXPECT_TRUE(rig.errors.isEmpty()) << rig.errors.join(u'\n').toStdString();
}

TEST(ScanDispatch, TheDebugSwitchShowsTheGoodsFlowLookupFirst) {
    StationRig rig({"x", "debug"});
    rig.scan(QStringLiteral("I000000011"));
    ASSERT_FALSE(rig.op.messages.isEmpty());
    EXPECT_TRUE(rig.op.messages[0].contains(QStringLiteral("FROM vareflow")));
    EXPECT_TRUE(rig.op.messages[0].endsWith(QStringLiteral("I000000011")));
    EXPECT_EQ(rig.printed.printed.size(), 2u);

    StationRig plain({"debug"});
    plain.scan(QStringLiteral("I000000011"));
    EXPECT_TRUE(plain.op.messages.isEmpty()) << "only as the second argument";
}

TEST(ScanDispatch, AScanHidesTheTitleText) {
    StationRig rig;
    rig.type(QStringLiteral("11111111"));
    rig.click("bVisBibliografisk");
    ASSERT_FALSE(rig.control<QTextEdit>("re1")->isHidden());
    rig.scan(QStringLiteral("11111111"));
    EXPECT_TRUE(rig.control<QTextEdit>("re1")->isHidden());
}

} // namespace
