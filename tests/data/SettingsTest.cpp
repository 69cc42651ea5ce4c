#include "TestOrderDatabase.h"
#include "data/TDM.h"

#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

TEST(Settings, ReadsNamedSettingsAndKeepsTheDefaultWhenMissing) {
    TestOrderDatabase db({QStringLiteral("settings.sql")});
    data::TDM dm(db.settings()); // not connected yet: the first lookup opens the connection

    QString value = QStringLiteral("default");
    EXPECT_TRUE(dm.GetSetting("PlotSavePath", value));
    EXPECT_EQ(value, "/tmp/etiketpost-plot/");

    EXPECT_TRUE(dm.GetSetting("Sti \"citat\"", value));
    EXPECT_EQ(value, "med citat");

    value = QStringLiteral("default");
    EXPECT_FALSE(dm.GetSetting("Sti \"", value));
    EXPECT_EQ(value, "default");
}

TEST(Settings, DanishLettersTravelUnchangedAndAreStoredAsSingleBytes) {
    TestOrderDatabase db({QStringLiteral("settings.sql")});
    data::TDM dm(db.settings());
    dm.ConnectOrderDatabase(db.settings().host);

    const QString expected = QStringLiteral("Østergård/Århus/Æblehaven");
    QString value;
    EXPECT_TRUE(dm.GetSetting("Ærø", value));
    EXPECT_EQ(value, expected);
    EXPECT_EQ(db.sql("SELECT HEX(setting) FROM setup WHERE name = 'Ærø'").trimmed(),
              QString::fromLatin1(expected.toLatin1().toHex().toUpper()));
}

} // namespace
