/*
 * Runs the ERP queries against the demo database and compares the answers with rows written out
 * here. Most answers are turned into sorted lines with bars between the fields, so the order in
 * which the database returns them does not matter. The tests also cover keys that find nothing,
 * Danish letters in both directions, and values that contain SQL.
 */
#include "erp/ErpQueries.h"
#include "ErpDemoDatabase.h"
#include "ErpRowText.h"
#include "erp/ErpConnection.h"

#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

using Rows = std::vector<std::string>;

class ErpQueriesTest : public ::testing::Test {
protected:
    // The order of these members matters: the connection is built from the demo's settings and the
    // queries from the connection. They are destroyed in reverse, so the database folder goes
    // last.
    ErpDemoDatabase demo;
    erp::ErpConnection connection{demo.settings()};
    erp::ErpQueries erp{connection};
};

TEST_F(ErpQueriesTest, ItemPreparationByFaustUnderThirteenCharactersElseByIsbn) {
    // A key of eight characters is matched as faust number and one of thirteen as ISBN, yet the
    // rows found for 9788702067890 carry the item's number 29067890. In each row the last two
    // fields are value code and value text, so "DK5_OPS|99.4|" has only a code and "HØJDE||240"
    // only a text.
    const struct {
        const char* key;
        Rows expected;
    } cases[] = {
        {"29045678",
         {"29045678|DK5_OPS|99.4|", "29045678|HØJDE||240", "29045678|LABEL_OPHAV||Lise Nørgaard",
          "29045678|LABEL_OPST||Voksen", "29045678|LABEL_TITLE||Kun en pige", "29045678|PFARVE|BLÅ|",
          "29045678|RYGTEXT1||99.4 Nørgaard", "29045678|RYGTEXT3||Lise Nørgaard: Kun en pige",
          "29045678|TYKKELSE|T20|"}},
        {"9788702067890",
         {"29067890|DK5_OPS|79.41|", "29067890|HØJDE||280", "29067890|LABEL_OPST||Børn",
          "29067890|PFARVE|GUL|", "29067890|TYKKELSE|T30|"}},
        {"29012345", {}}, // an item without preparation setup
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortedRows(erp.itemPreparation(QString::fromUtf8(c.key))), c.expected) << c.key;
}

TEST_F(ErpQueriesTest, PrintValueOfCodeUnderItsPreparationCode) {
    // The expected text lists colour, text colour, back width and back font. A thickness such as
    // T12 has no colours, so its first two fields are empty.
    const struct {
        const char* printCode;
        const char* prepCode;
        const char* expected; // nullptr: no print value
    } cases[] = {
        {"BLÅ", "PFARVE", "03|01|0|0"}, {"T12", "TYKKELSE", "||12|14"},
        {"GUL", "PFARVE", nullptr},   // colour without print value
        {"T99", "TYKKELSE", nullptr}, // thickness without print value
        {"T12", "PFARVE", nullptr},   // the preparation code counts
    };
    for (const auto& c : cases) {
        const auto value = erp.printValue(QString::fromUtf8(c.printCode), QString::fromUtf8(c.prepCode));
        if (!c.expected) {
            EXPECT_FALSE(value.has_value()) << c.printCode << " " << c.prepCode;
            // Goes on to the next case, as the ASSERT below would end the whole test on a value
            // that is rightly absent.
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
    // The totals are whole numbers, which a double holds exactly, so no tolerance is needed. An
    // unknown work note gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(erp.workNoteQuantity(QString::fromUtf8(c.workNote)), c.expected) << c.workNote;
}

TEST_F(ErpQueriesTest, WorkNoteItemsJoinTheItemsPreparationSetup) {
    const QList<erp::WorkNoteItemRow> rows = erp.workNoteItems(QStringLiteral("104512"));
    const Rows texts = sortedRows(rows);
    // An ASSERT, because the three rows looked up below are only samples; the count is what would
    // show rows lost or doubled by the join.
    ASSERT_EQ(texts.size(), 15u);
    for (const char* row : {"HØJDE|1|240||2|29045678", "LABEL_TITLE|1|Den grimme ælling||1|29023456",
                            "PFARVE|0||BLÅ|2|29045678"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), row), texts.end()) << row;

    EXPECT_TRUE(erp.workNoteItems(QStringLiteral("104513")).isEmpty()); // its item has no setup
}

TEST_F(ErpQueriesTest, WorkNoteCopiesOfOrderLinesOnly) {
    // Three rows, although workNoteQuantity gives 5 for the same note: the two copies of the
    // standing order are in the sum but not in this list.
    EXPECT_EQ(sortedRows(erp.workNoteCopies(QStringLiteral("AS20417"))),
              (Rows{"1002|EX-0045104|3965120032|NORD|BØRN|SKØN||29067890",
                    "2008|EX-0045106||HØJB|SKOLE|FAG|NATUR|29078901",
                    "3001|EX-0045105|3965120040|BUS|VOKSEN|SKØN||29034567"}));
    EXPECT_EQ(sortedRows(erp.workNoteCopies(QStringLiteral("104512"))),
              (Rows{"1001|EX-0045101|3965120016|HOVED|VOKSEN|SKØN|SLÆGT|29045678",
                    "1001|EX-0045102||HOVED|VOKSEN|SKØN|SLÆGT|29045678",
                    "1001|EX-0045103|3965120024|HOVED|BØRN|BILLEDBØGER||29023456"}));
    EXPECT_TRUE(erp.workNoteCopies(QStringLiteral("10460")).isEmpty()); // standing orders only
    // A null work note has to give nothing, not the copies that belong to no note.
    EXPECT_TRUE(erp.workNoteCopies(QString()).isEmpty());
}

TEST_F(ErpQueriesTest, CustomerPreparationOfCustomersOnly) {
    // Customer 1002 has two rows under the same code and both must come back, so the preparation
    // code cannot serve as a unique key.
    const struct {
        const char* customer;
        Rows expected;
    } cases[] = {
        {"1002", {"ETIKETFILIAL1|Gåsebæk Nord", "ETIKETFILIAL1|Gåsebæk Syd"}},
        {"2008", {"ETIKETFILIAL1|Højbjerg Skole"}},
        {"3001", {"RFID|"}},
        {"70001", {}}, // an item's setup is not a customer's
        {"999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortedRows(erp.customerPreparation(QString::fromUtf8(c.customer))), c.expected)
            << c.customer;
}

TEST_F(ErpQueriesTest, DanishLettersArriveUnchanged) {
    // Spelled with code points, so the comparison does not lean on this file's encoding.
    const QString aelling = QStringLiteral(u"Den grimme \u00E6lling");
    const QString hojde = QStringLiteral(u"H\u00D8JDE");
    const QString roed = QStringLiteral(u"R\u00D8D");

    const QList<erp::ItemPreparationRow> rows = erp.itemPreparation(QStringLiteral("29023456"));
    // The flags are collected over all rows, so the test does not depend on their order.
    bool sawTitle = false, sawHeight = false;
    for (const erp::ItemPreparationRow& row : rows) {
        sawTitle |= row.prepCode == QStringLiteral("LABEL_TITLE") && row.valueText == aelling;
        sawHeight |= row.prepCode == hojde && row.valueText == QStringLiteral("210");
        if (row.prepCode == QStringLiteral("PFARVE")) {
            EXPECT_EQ(row.valueCode, roed);
            // Three letters must be three code units. UTF-8 bytes taken for single characters
            // would split the Ø in two and give four.
            EXPECT_EQ(row.valueCode.size(), 3);
        }
    }
    EXPECT_TRUE(sawTitle);
    EXPECT_TRUE(sawHeight);
    // A bound value with a Danish letter finds its row.
    const auto colour = erp.printValue(roed, QStringLiteral("PFARVE"));
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(colour->color, QStringLiteral("02"));
}

TEST_F(ErpQueriesTest, HostileValuesAreBoundAndFindNothing) {
    // Several values begin with a key that exists, 104512 or 1001, so pasting them into the SQL
    // could find or change rows. The percent sign would match anything in a LIKE, and the last
    // value differs from a real work note only by its semicolon.
    const char* hostile[] = {
        "104512' OR '1'='1",
        "104512\" OR \"1\"=\"1",
        "104512'; DELETE FROM \"QX PROD$Sales Line\"; --",
        "1001\"; DROP TABLE \"QX PROD$QX Preparation Setup\"; --",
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
    // Counted with the sqlite3 tool, past the connection under test, after all values have been
    // through every query above. The 9 and 39 rows show that neither the DELETE nor the DROP TABLE
    // was carried out.
    EXPECT_EQ(demo.sql(QStringLiteral("SELECT COUNT(*) FROM \"QX PROD$Sales Line\";"
                                      "SELECT COUNT(*) FROM \"QX PROD$QX Preparation Setup\";")),
              QStringLiteral("9\n39\n"));
}

} // namespace
