#include "board/AccessToken.h"

#include <gtest/gtest.h>

using namespace etiketpost::board;

namespace {

struct Presented {
    const char* authorization;
    const char* bearer;
};

// The basic login's password is read by the web server's library; the board tests it over HTTP.
TEST(AccessToken, TheBearerTokenIsTakenFromItsHeaderAlone) {
    const Presented cases[] = {
        {"Bearer hemmelig-nøgle", "hemmelig-nøgle"},
        {"bearer   hemmelig-nøgle  ", "hemmelig-nøgle"},
        {"", ""},
        {"Bearer", ""},
        {"Bearer ", ""},
        {"Basic dGF2bGU6aGVtbWVsaWc=", ""},
        {"Digest hemmelig-nøgle", ""},
        {"hemmelig-nøgle", ""},
    };
    for (const Presented& presented : cases)
        EXPECT_EQ(bearerToken(QByteArray(presented.authorization)), QByteArray(presented.bearer))
            << presented.authorization;
}

TEST(AccessToken, AdmitsTheTokenAndNothingElse) {
    const AccessToken token(QStringLiteral("hemmelig-nøgle"));
    ASSERT_TRUE(token.required());
    EXPECT_TRUE(token.admits(QStringLiteral("hemmelig-nøgle").toUtf8()));
    for (const char* wrong : {"", "hemmelig-nøgl", "hemmelig-nøgle2", "hemmelig-nøglE"})
        EXPECT_FALSE(token.admits(QByteArray(wrong))) << wrong;
}

TEST(AccessToken, WithoutATokenEveryRequestIsAdmitted) {
    const AccessToken none{QString()};
    EXPECT_FALSE(none.required());
    EXPECT_TRUE(none.admits(QByteArray()));
    EXPECT_TRUE(none.admits("anything"));
}

} // namespace
