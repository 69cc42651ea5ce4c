#include "TestOrderDatabase.h"
#include "data/TDM.h"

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
    bool withDk5, with245g, withBornekode, withLixlet;
    QString expected;
};

void PrintTo(const LabelTextCase& c, std::ostream* os) {
    *os << c.what;
}

class LabelText : public TitleTexts, public ::testing::WithParamInterface<LabelTextCase> {};

TEST_P(LabelText, IsBuiltFromTheTitleRecord) {
    const LabelTextCase& c = GetParam();
    EXPECT_EQ(dm_->TitleLabelText(c.faust, c.withDk5, c.with245g, c.withBornekode, c.withLixlet), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, LabelText,
    ::testing::Values(
        LabelTextCase{"every part", "10000001", true, true, true, true,
                      lines({"b 79.41", "Andersen, H.C.", "Eventyr og historier - 2", "Samlede værker",
                             "+ cd", "Lix 12"})},
        LabelTextCase{"nothing optional", "10000001", false, false, false, false,
                      lines({"Andersen, H.C.", "Eventyr og historier", "Samlede værker", "+ cd"})},
        LabelTextCase{"children's code without classification", "10000001", false, false, true, false,
                      lines({"b", "Andersen, H.C.", "Eventyr og historier", "Samlede værker", "+ cd"})},
        LabelTextCase{"sk, no children's code, no author: the title first", "10000002", true, true, true,
                      true, "Ørnen og æblet"},
        LabelTextCase{"empty classification, children's code not wanted", "10000003", true, true, false, true,
                      lines({"Blixen, Karen", "Babettes gæstebud"})},
        LabelTextCase{"no such title", "19999999", true, true, true, true, ""}));

TEST_F(TitleTexts, CopyTextComesFromTheCopysOwnOrderLine) {
    EXPECT_EQ(dm_->CopyBibText("1"), lines({"79.41", "Grimm, Jacob", "Rødhætte"}));
    EXPECT_EQ(dm_->CopyBibText("2"), "Solsort");
    EXPECT_EQ(dm_->CopyBibText("3"), "") << "a copy whose order line is missing";
    EXPECT_EQ(dm_->CopyBibText("99"), "");
}

TEST_F(TitleTexts, SingleColumnLookups) {
    EXPECT_EQ(dm_->GetDbfUge("10000003"), "1917");
    EXPECT_EQ(dm_->GetDk5("10000001"), "79.41");
    EXPECT_EQ(dm_->GetTitle("10000002"), "Ørnen og æblet");
    EXPECT_EQ(dm_->GetAuthor("10000001"), "H.C. Andersen");
    EXPECT_EQ(dm_->GetAuthor("10000004"), "Platon");
    EXPECT_EQ(dm_->GetAuthor("10000002"), "");
    EXPECT_EQ(dm_->GetTitle("19999999"), "");
}

TEST_F(TitleTexts, AFaustOfSevenCharactersIsNotLookedUp) {
    // The title table does hold a row with this 7-character key.
    EXPECT_EQ(dm_->GetDbfUge("1234567"), "");
    EXPECT_EQ(dm_->GetDk5("1234567"), "");
    EXPECT_EQ(dm_->GetTitle("1234567"), "");
    EXPECT_EQ(dm_->GetAuthor("1234567"), "");
}

TEST(NameTexts, InvertNameAndHashToLineBreak) {
    EXPECT_EQ(data::TDM::InvertName("Andersen, H.C."), "H.C. Andersen");
    EXPECT_EQ(data::TDM::InvertName("Hansen, Peter"), "Peter Hansen");
    EXPECT_EQ(data::TDM::InvertName("Andersen"), "Andersen");
    EXPECT_EQ(data::TDM::InvertName("Holm, "), "Holm");

    EXPECT_EQ(data::TDM::HashToLineBreak("Skolen#Afdeling"), lines({"Skolen", "Afdeling"}));
    EXPECT_EQ(data::TDM::HashToLineBreak("a#b#c"), lines({"a", "b#c"}));
    EXPECT_EQ(data::TDM::HashToLineBreak("Skolen"), "Skolen");
    EXPECT_EQ(data::TDM::HashToLineBreak("#" + QString(1200, u'x')), CR + QString(999, u'x'));
}

} // namespace
