#include "QStringPrinting.h"
#include "TestOrderDatabase.h"
#include "data/OrderDatabaseServers.h"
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

// The host setting of a cluster lists its nodes, each with its own port where it is not the setting's.
TEST(Settings, TheHostSettingListsServersEachWithItsPort) {
    const struct {
        const char* host;
        const char* socket;
        QStringList servers;
    } cases[] = {
        {"orders.lager.local", "", {"orders.lager.local:3306"}},
        {"db1, db2:3307 ,db3", "", {"db1:3306", "db2:3307", "db3:3306"}},
        {"db1,,db2:99999", "", {"db1:3306", "db2:99999:3306"}},
        {"", "", {":3306"}},
        {"db1,db2", "/run/mysqld/mysqld.sock", {":3306"}},
    };
    for (const auto& c : cases) {
        data::OrderDatabaseSettings settings;
        settings.host = QString::fromUtf8(c.host);
        settings.socket = QString::fromUtf8(c.socket);
        QStringList servers;
        for (const data::OrderDatabaseServer& server : data::orderDatabaseServers(settings))
            servers << QStringLiteral("%1:%2").arg(server.host).arg(server.port);
        EXPECT_EQ(servers, c.servers) << c.host;
    }
}

} // namespace
