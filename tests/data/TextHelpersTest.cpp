#include "data/TextHelpers.h"
#include "data/CatalogueFormats.h"
#include "data/MaterialNumber.h"
#include "data/SqlEscaping.h"
#include "data/StationError.h"

#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

struct HelperCase {
    const char* what;
    QString (*helper)(const QString&);
    QString input;
    QString expected;
};

const QString CR(QChar(13));

void PrintTo(const HelperCase& c, std::ostream* os) {
    *os << c.what;
}

class HelperTable : public ::testing::TestWithParam<HelperCase> {};

TEST_P(HelperTable, GivesTheWorkedValue) {
    const HelperCase& c = GetParam();
    EXPECT_EQ(c.helper(c.input), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, HelperTable,
    ::testing::Values(
        HelperCase{"check digit 123456789", data::MaterialCheckDigit, "123456789", "2"},
        HelperCase{"check digit all zero", data::MaterialCheckDigit, "000000000", "0"},
        HelperCase{"remainder 1 gives 1", data::MaterialCheckDigit, "000000006", "1"},
        HelperCase{"remainder 10 gives 1", data::MaterialCheckDigit, "987654321", "1"},
        HelperCase{"8 characters", data::MaterialCheckDigit, "12345678", ""},
        HelperCase{"10 characters", data::MaterialCheckDigit, "1234567890", ""},
        HelperCase{"trim blanks and underscores", data::TrimBlanks, "  1234567890___", "1234567890"},
        HelperCase{"leading underscore stays", data::TrimBlanks, "_I12345678 _", "_I12345678"},
        HelperCase{"inner blanks stay", data::TrimBlanks, " a _b ", "a _b"},
        HelperCase{"empty", data::TrimBlanks, "", ""}, HelperCase{"blanks only", data::TrimBlanks, "   ", ""},
        HelperCase{"blanks and underscores only", data::TrimBlanks, "  __ _", ""},
        HelperCase{"escape backslash and quote", data::EscapeSql, "\\\"", "\\\\\\\""},
        HelperCase{"escape leaves the rest", data::EscapeSql, "Århus 'x'", "Århus 'x'"},
        HelperCase{"strip control characters", data::StripControlChars, "rød\r\n\t ", "rød "},
        HelperCase{"faust spaced", data::FormatFaust, "12345678", "1 234 567 8"},
        HelperCase{"faust of 9 unchanged", data::FormatFaust, "123456789", "123456789"},
        HelperCase{"dbf week this century", data::FormatDbfUge, "1905", "2019/05"},
        HelperCase{"dbf week 7552", data::FormatDbfUge, "7552", "2075/52"},
        HelperCase{"dbf week 7601", data::FormatDbfUge, "7601", "1976/01"},
        HelperCase{"dbf week 7501", data::FormatDbfUge, "7501", "2075/01"},
        HelperCase{"dbf week not validated", data::FormatDbfUge, "7600", "1976/00"},
        HelperCase{"dbf week other length", data::FormatDbfUge, "190", "190"},
        HelperCase{"fold A to Z only", data::FoldAsciiLower, "VUZUZID-SK ÅRHUS", "vuzuzid-sk Århus"},
        HelperCase{"invert a name", data::InvertName, "Andersen, H.C.", "H.C. Andersen"},
        HelperCase{"invert skips the blank after the comma", data::InvertName, "Hansen, Peter",
                   "Peter Hansen"},
        HelperCase{"no comma, nothing to invert", data::InvertName, "Andersen", "Andersen"},
        HelperCase{"nothing after the comma", data::InvertName, "Holm, ", "Holm"},
        HelperCase{"hash to line break", data::HashToLineBreak, "Skolen#Afdeling",
                   "Skolen" + CR + "Afdeling"},
        HelperCase{"only the first hash", data::HashToLineBreak, "a#b#c", "a" + CR + "b#c"},
        HelperCase{"no hash", data::HashToLineBreak, "Skolen", "Skolen"},
        HelperCase{"at most 999 after the hash", data::HashToLineBreak, "#" + QString(1200, u'x'),
                   CR + QString(999, u'x')}));

TEST(TextHelpers, ConversionFailsOnNonDigits) {
    EXPECT_THROW(data::MaterialCheckDigit("12345678a"), data::ConversionError);
    EXPECT_THROW(data::FormatDbfUge("ab05"), data::ConversionError);
    try {
        data::MaterialCheckDigit("1234a6789");
    } catch (const data::ConversionError& e) {
        EXPECT_EQ(e.text(), "'a' is not a valid integer value");
    }
}

TEST(TextHelpers, ReplaceCharReplacesEveryOccurrence) {
    EXPECT_EQ(data::ReplaceChar("15-12-2026 10:04:05", u':', u'-'), "15-12-2026 10-04-05");
}

} // namespace
