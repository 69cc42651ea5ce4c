/*
 * Checks two pure text functions of the spine jobs with plain strings, without a database or a
 * window. jobLabelText turns an author and a spine text into the lines of a label, tested by a
 * table of inputs and expected texts, and spineCharacterCount gives the length the two take up
 * together.
 */
#include "spine/SpineJobTexts.h"

#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

struct LabelTextCase {
    const char* author;
    const char* spineText;
    const char* expected;
};

TEST(SpineJobTextsTest, LabelTextPutsTheSurnameFirstAndTheTitleOnALineOfItsOwn) {
    const LabelTextCase cases[] = {
        {"", "Anna Marie Holm: Havets bog", "Holm, Anna Marie\r\nHavets bog"},
        {"", "Holm: Havets bog", "Holm, \r\nHavets bog"},
        {"", "Havets bog", "Havets bog\r\n"},
        {"Holm, Anna", "Havets bog", "Holm, Anna\r\nHavets bog\r\n"},
        {"Holm, Anna", "", "Holm, Anna\r\n"},
        {"", "", ""},
        // Only the first colon divides; the title keeps its first letter without a blank before it.
        {"", "Ib Holm: Krig: fred", "Holm, Ib\r\nKrig: fred"},
        {"", "Ib Holm:Krig", "Holm, Ib\r\nKrig"},
        {"", "Søren Ærø Ås: Øen", "Ås, Søren Ærø\r\nØen"},
    };
    for (const LabelTextCase& c : cases) {
        SCOPED_TRACE(c.spineText);
        EXPECT_EQ(spine::jobLabelText(QString::fromUtf8(c.author), QString::fromUtf8(c.spineText)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(SpineJobTextsTest, TheTitleAfterTheColonIsTakenUpTo999Characters) {
    // 1200 is well past the cap, and the nine characters of "Ib Holm: " do not count towards the
    // 999.
    const QString title(1200, u'x');
    EXPECT_EQ(spine::jobLabelText(QString(), QStringLiteral("Ib Holm: ") + title),
              QStringLiteral("Holm, Ib\r\n") + title.left(999));
}

TEST(SpineJobTextsTest, CharacterCountAddsTheAuthorAndABlankWhenThereIsAnAuthor) {
    EXPECT_EQ(spine::spineCharacterCount(QString(), QStringLiteral("Havets bog")), 10);
    EXPECT_EQ(spine::spineCharacterCount(QStringLiteral("Holm"), QStringLiteral("Havets bog")), 15);
    // The blank counts even without a spine text: 3 + 1 + 0 = 4, in characters and not in UTF-8
    // bytes.
    EXPECT_EQ(spine::spineCharacterCount(QStringLiteral("Ærø"), QString()), 4);
}

} // namespace
