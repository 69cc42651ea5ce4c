#include "board/AccessToken.h"

#include <gtest/gtest.h>

using namespace etiketpost::board;

namespace {

struct Presented {
    const char* authorization;
    bool admitted;
};

TEST(AccessToken, AdmitsTheTokenAsBearerOrAsBasicPasswordAndNothingElse) {
    const AccessToken token(QStringLiteral("hemmelig-nøgle"));
    ASSERT_TRUE(token.required());
    const QByteArray basicRight = "Basic " + QByteArray("tavle:hemmelig-nøgle").toBase64();
    const QByteArray basicNoUser = "Basic " + QByteArray(":hemmelig-nøgle").toBase64();
    const QByteArray basicWrong = "Basic " + QByteArray("tavle:hemmelig-nøglE").toBase64();
    const QByteArray basicTokenAsUser = "Basic " + QByteArray("hemmelig-nøgle:").toBase64();
    const Presented cases[] = {
        {"Bearer hemmelig-nøgle", true},
        {"bearer   hemmelig-nøgle  ", true},
        {basicRight.constData(), true},
        {basicNoUser.constData(), true},
        {"", false},
        {"Bearer", false},
        {"Bearer ", false},
        {"Bearer hemmelig-nøgl", false},
        {"Bearer hemmelig-nøgle2", false},
        {basicWrong.constData(), false},
        {basicTokenAsUser.constData(), false},
        {"Basic ***", false},
        {"Digest hemmelig-nøgle", false},
        {"hemmelig-nøgle", false},
    };
    for (const Presented& presented : cases)
        EXPECT_EQ(token.admits(QByteArray(presented.authorization)), presented.admitted)
            << presented.authorization;
}

TEST(AccessToken, WithoutATokenEveryRequestIsAdmitted) {
    const AccessToken none{QString()};
    EXPECT_FALSE(none.required());
    EXPECT_TRUE(none.admits(QByteArray()));
    EXPECT_TRUE(none.admits("Bearer anything"));
}

} // namespace
