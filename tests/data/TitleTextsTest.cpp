#include "data/TitleTexts.h"
#include "TestOrderDatabase.h"
#include "data/TDM.h"
#include "data/TitleStore.h"

#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

namespace {

const QChar CR(13);

class TitleTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ = std::make_unique<TestOrderDatabase>(QStringList{QStringLiteral("title-texts.sql")});
        dm_ = std::make_unique<data::TDM>(db_->settings());
        dm_->ConnectOrderDatabase(db_->settings().host);
    }
    static void TearDownTestSuite() {
        dm_.reset();
        db_.reset();
    }

    static data::TitleRow title(const QString& faust) {
        return data::TitleStore(dm_->connection()).byFaust(faust);
    }

    static std::unique_ptr<TestOrderDatabase> db_;
    static std::unique_ptr<data::TDM> dm_;
};

std::unique_ptr<TestOrderDatabase> TitleTexts::db_;
std::unique_ptr<data::TDM> TitleTexts::dm_;

QString lines(const QStringList& parts) {
    return parts.join(CR);
}

struct LabelTextCase {
    const char* what;
    QString faust;
    data::TitleLabelOptions options;
    QString expected;
};

void PrintTo(const LabelTextCase& c, std::ostream* os) {
    *os << c.what;
}

class LabelText : public TitleTexts, public ::testing::WithParamInterface<LabelTextCase> {};

TEST_P(LabelText, IsBuiltFromTheTitleRecord) {
    const LabelTextCase& c = GetParam();
    EXPECT_EQ(data::titleLabelText(title(c.faust), c.options), c.expected);
}

constexpr data::TitleLabelOptions everything{
    .shelfMark = true, .volumePart = true, .childrensCode = true, .lixLine = true};

INSTANTIATE_TEST_SUITE_P(
    Titles, LabelText,
    ::testing::Values(
        LabelTextCase{"every part", "10000001", everything,
                      lines({"b 79.41", "Andersen, H.C.", "Eventyr og historier - 2", "Samlede værker",
                             "+ cd", "Lix 12"})},
        LabelTextCase{"nothing optional",
                      "10000001",
                      {},
                      lines({"Andersen, H.C.", "Eventyr og historier", "Samlede værker", "+ cd"})},
        LabelTextCase{"children's code without classification",
                      "10000001",
                      {.childrensCode = true},
                      lines({"b", "Andersen, H.C.", "Eventyr og historier", "Samlede værker", "+ cd"})},
        LabelTextCase{"sk, no children's code, no author: the title first", "10000002", everything,
                      "Ørnen og æblet"},
        LabelTextCase{"empty classification, children's code not wanted",
                      "10000003",
                      {.shelfMark = true, .volumePart = true, .lixLine = true},
                      lines({"Blixen, Karen", "Babettes gæstebud"})},
        LabelTextCase{"a 7-character faust still names its title here",
                      "1234567",
                      {.shelfMark = true},
                      lines({"12.3", "Kort, Karl", "Kort faust"})},
        LabelTextCase{"no such title", "19999999", everything, ""}));

TEST_F(TitleTexts, CopyTextComesFromTheCopysOwnOrderLine) {
    EXPECT_EQ(dm_->CopyBibText("1"), lines({"79.41", "Grimm, Jacob", "Rødhætte"}));
    EXPECT_EQ(dm_->CopyBibText("2"), "Solsort");
    EXPECT_EQ(dm_->CopyBibText("3"), "") << "a copy whose order line is missing";
    EXPECT_EQ(dm_->CopyBibText("99"), "");
}

TEST_F(TitleTexts, SingleColumnLookups) {
    EXPECT_EQ(data::titleDbfUge(title("10000003")), "1917");
    EXPECT_EQ(data::titleDk5(title("10000001")), "79.41");
    EXPECT_EQ(data::titleMainTitle(title("10000002")), "Ørnen og æblet");
    EXPECT_EQ(data::titleAuthor(title("10000001")), "H.C. Andersen");
    EXPECT_EQ(data::titleAuthor(title("10000004")), "Platon");
    EXPECT_EQ(data::titleAuthor(title("10000002")), "");
    EXPECT_EQ(data::titleMainTitle(title("19999999")), "");
}

TEST_F(TitleTexts, AFaustOfSevenCharactersIsNotLookedUp) {
    // The title table does hold a row with this 7-character key.
    const data::TitleRow shortKey = title("1234567");
    EXPECT_EQ(data::titleDbfUge(shortKey), "");
    EXPECT_EQ(data::titleDk5(shortKey), "");
    EXPECT_EQ(data::titleMainTitle(shortKey), "");
    EXPECT_EQ(data::titleAuthor(shortKey), "");
}

TEST_F(TitleTexts, AnIsbnFindsTheLowestFaustOfItsTitles) {
    db_->sql(
        QStringLiteral("UPDATE titler SET isbn = '9788700000001' WHERE faust IN ('10000003', '10000001')"));
    const std::optional<data::TitleRow> found =
        data::TitleStore(dm_->connection()).findByIsbn(QStringLiteral("9788700000001"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->faust, "10000001");
    EXPECT_FALSE(data::TitleStore(dm_->connection()).findByIsbn(QStringLiteral("9788700000009")));
    EXPECT_FALSE(data::TitleStore(dm_->connection()).findByFaust(QStringLiteral("19999999")));
}

} // namespace
