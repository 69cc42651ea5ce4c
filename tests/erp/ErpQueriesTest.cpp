#include "ErpQueries.h"
#include "ErpConnection.h"
#include "ErpDemoDatabase.h"
#include "ErpRowText.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::string>;

class ErpQueriesTest : public ::testing::Test {
protected:
    ErpDemoDatabase demo;
    ErpConnection connection{demo.settings()};
    ErpQueries erp{connection};
};

TEST_F(ErpQueriesTest, ItemPreparationByFaustUnderThirteenCharactersElseByIsbn) {
    const struct {
        const char* key;
        Rows expected;
    } cases[] = {
        {"29347526",
         {"29347526|DK5_OPS|99.4|", "29347526|HØJDE||240", "29347526|LABEL_OPHAV||Anna Holm",
          "29347526|LABEL_OPST||Voksen", "29347526|LABEL_TITLE||Havets bog", "29347526|PFARVE|BLÅ|",
          "29347526|RYGTEXT1||99.4 Holm", "29347526|RYGTEXT3||Anna Holm: Havets bog",
          "29347526|TYKKELSE|T12|"}},
        {"9788763812344",
         {"52840192|DK5_OPS|sk|", "52840192|HØJDE||280", "52840192|LABEL_OPST||Børn", "52840192|PFARVE|GUL|",
          "52840192|TYKKELSE|T30|"}},
        {"46723081", {}}, // an item without preparation setup
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortedRows(erp.itemPreparation(QString::fromUtf8(c.key))), c.expected) << c.key;
}

TEST_F(ErpQueriesTest, PrintValueOfCodeUnderItsPreparationCode) {
    const struct {
        const char* printCode;
        const char* prepCode;
        const char* expected; // nullptr: no print value
    } cases[] = {
        {"BLÅ", "PFARVE", "C4|C0|0|0"}, {"T12", "TYKKELSE", "||12|14"},
        {"GUL", "PFARVE", nullptr},   // colour without print value
        {"T99", "TYKKELSE", nullptr}, // thickness without print value
        {"T12", "PFARVE", nullptr},   // the preparation code counts
    };
    for (const auto& c : cases) {
        const auto value = erp.printValue(QString::fromUtf8(c.printCode), QString::fromUtf8(c.prepCode));
        if (!c.expected) {
            EXPECT_FALSE(value.has_value()) << c.printCode << " " << c.prepCode;
            continue;
        }
        ASSERT_TRUE(value.has_value()) << c.printCode << " " << c.prepCode;
        EXPECT_EQ(joinedFields({value->color, value->textColor, value->bookBackWidth, value->bookBackFont}),
                  c.expected);
    }
}

TEST_F(ErpQueriesTest, WorkNoteQuantityCoversEverySalesLine) {
    const struct {
        const char* workNote;
        double expected;
    } cases[] = {
        {"104512", 3},
        {"AS20417", 5}, // the standing order's two copies count too
        {"10460", 3},
        {"77777", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(erp.workNoteQuantity(QString::fromUtf8(c.workNote)), c.expected) << c.workNote;
}

TEST_F(ErpQueriesTest, WorkNoteItemsJoinTheItemsPreparationSetup) {
    const QList<WorkNoteItemRow> rows = erp.workNoteItems(QStringLiteral("104512"));
    const Rows texts = sortedRows(rows);
    ASSERT_EQ(texts.size(), 15u);
    for (const char* row : {"HØJDE|1|240||2|29347526", "LABEL_TITLE|1|Æbletræets hemmelighed||1|61234565",
                            "PFARVE|0||BLÅ|2|29347526"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), row), texts.end()) << row;

    EXPECT_TRUE(erp.workNoteItems(QStringLiteral("104513")).isEmpty()); // its item has no setup
}

TEST_F(ErpQueriesTest, WorkNoteCopiesOfOrderLinesOnly) {
    EXPECT_EQ(sortedRows(erp.workNoteCopies(QStringLiteral("AS20417"))),
              (Rows{"710100|EX-0045104|3965120032|VALBY|BØRN|FAGBØGER||52840192",
                    "746100|EX-0045105|3965120040|HOVED|VOKSEN|SKØN||27961043",
                    "782500|EX-0045106||HØJB|VOKSEN|FAG|NATUR|25587330"}));
    EXPECT_EQ(sortedRows(erp.workNoteCopies(QStringLiteral("104512"))),
              (Rows{"715700|EX-0045101|3965120016|HOVED|VOKSEN|SKØN|KRIMI|29347526",
                    "715700|EX-0045102||HOVED|VOKSEN|SKØN|KRIMI|29347526",
                    "715700|EX-0045103|3965120024|HOVED|BØRN|BILLEDBØGER||61234565"}));
    EXPECT_TRUE(erp.workNoteCopies(QStringLiteral("10460")).isEmpty()); // standing orders only
    EXPECT_TRUE(erp.workNoteCopies(QString()).isEmpty());
}

TEST_F(ErpQueriesTest, CustomerPreparationOfCustomersOnly) {
    const struct {
        const char* customer;
        Rows expected;
    } cases[] = {
        {"710100", {"ETIKETFILIAL1|Valby Bibliotek", "ETIKETFILIAL1|Vesterbro Bibliotek"}},
        {"782500", {"ETIKETFILIAL1|Højbjerg Bibliotek"}},
        {"746100", {"RFID|"}},
        {"70001", {}}, // an item's setup is not a customer's
        {"999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortedRows(erp.customerPreparation(QString::fromUtf8(c.customer))), c.expected)
            << c.customer;
}

TEST_F(ErpQueriesTest, DanishLettersArriveUnchanged) {
    // Spelled with code points, so the comparison does not lean on this file's encoding.
    const QString aeble = QStringLiteral(u"\u00C6bletr\u00E6ets hemmelighed");
    const QString hojde = QStringLiteral(u"H\u00D8JDE");
    const QString roed = QStringLiteral(u"R\u00D8D");

    const QList<ItemPreparationRow> rows = erp.itemPreparation(QStringLiteral("61234565"));
    bool sawTitle = false, sawHeight = false;
    for (const ItemPreparationRow& row : rows) {
        sawTitle |= row.prepCode == QStringLiteral("LABEL_TITLE") && row.valueText == aeble;
        sawHeight |= row.prepCode == hojde && row.valueText == QStringLiteral("210");
        if (row.prepCode == QStringLiteral("PFARVE")) {
            EXPECT_EQ(row.valueCode, roed);
            EXPECT_EQ(row.valueCode.size(), 3);
        }
    }
    EXPECT_TRUE(sawTitle);
    EXPECT_TRUE(sawHeight);
    // A bound value with a Danish letter finds its row.
    const auto colour = erp.printValue(roed, QStringLiteral("PFARVE"));
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(colour->color, QStringLiteral("C2"));
}

TEST_F(ErpQueriesTest, HostileValuesAreBoundAndFindNothing) {
    const char* hostile[] = {
        "104512' OR '1'='1",
        "104512\" OR \"1\"=\"1",
        "104512'; DELETE FROM \"QX PROD$Sales Line\"; --",
        "715700\"; DROP TABLE \"QX PROD$QX Preparation Setup\"; --",
        "%",
        "104512;",
    };
    for (const char* value : hostile) {
        const QString v = QString::fromUtf8(value);
        EXPECT_TRUE(erp.itemPreparation(v).isEmpty()) << value;
        EXPECT_FALSE(erp.printValue(v, QStringLiteral("PFARVE")).has_value()) << value;
        EXPECT_EQ(erp.workNoteQuantity(v), 0) << value;
        EXPECT_TRUE(erp.workNoteItems(v).isEmpty()) << value;
        EXPECT_TRUE(erp.workNoteCopies(v).isEmpty()) << value;
        EXPECT_TRUE(erp.customerPreparation(v).isEmpty()) << value;
    }
    EXPECT_EQ(demo.sql(QStringLiteral("SELECT COUNT(*) FROM \"QX PROD$Sales Line\";"
                                      "SELECT COUNT(*) FROM \"QX PROD$QX Preparation Setup\";")),
              QStringLiteral("9\n39\n"));
}

} // namespace
