#include "erp/ErpSettings.h"
#include "TestIniFile.h"
#include "data/IniFile.h"
#include "data/StationError.h"
#include "erp/OdbcConnectionString.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// The [Erp] settings of an INI file with the given text.
erp::ErpSettings readIni(const QByteArray& text) {
    QTemporaryDir dir;
    return erp::readErpSettings(data::IniFile(writeTestIni(dir, text)));
}

// Every field in order: connection string, driver, server, port, database, user, password, schema,
// company prefix.
std::string fields(const erp::ErpSettings& s) {
    return QStringList{s.connectionString, s.driver, s.server,   QString::number(s.port),
                       s.database,         s.user,   s.password, s.schema,
                       s.companyPrefix}
        .join(u'|')
        .toStdString();
}

TEST(ErpSettings, ReadFromTheIni) {
    const struct {
        const char* what;
        QByteArray ini;
        const char* expected;
    } cases[] = {
        {"defaults without an [Erp] group", "[OrderDatabase]\nUser=registrering\n",
         "|FreeTDS||1433|Lagris|lagrisvks|Pt7hWd3QnR9e|dbo|QX PROD$"},
        {"every key", // a quoted value keeps its ";", an unquoted comma is put back
         "[Erp]\n"
         "ConnectionString=\"Driver=FreeTDS;Server=sql02;PWD={a;b}\"\n"
         "Driver=FreeTDS 1.3\nServer=sql01.lager.local,1433\nPort=14330\nDatabase=Lagris2\n"
         "User=etiket\nPassword=\"x;y\"\nSchema=nav\nCompanyPrefix=QX TEST$\n",
         "Driver=FreeTDS;Server=sql02;PWD={a;b}|"
         "FreeTDS 1.3|sql01.lager.local,1433|14330|Lagris2|etiket|x;y|nav|QX TEST$"},
        {"values written without quotes, as ODBC strings and passwords are", // taken whole, as written
         "[Erp]\r\n"
         "ConnectionString = "
         "DRIVER=FreeTDS;Server=sql01\\NAV;Port=1433;Database=Lagris;UID=etiket;PWD={a;b,c}\r\n"
         "Password=se;cr,et\r\n"
         "; Server=commented;out\r\n",
         "DRIVER=FreeTDS;Server=sql01\\NAV;Port=1433;Database=Lagris;UID=etiket;PWD={a;b,c}|"
         "FreeTDS||1433|Lagris|lagrisvks|se;cr,et|dbo|QX PROD$"},
        {"a quoted value ends at its closing quote; a ';' after it starts a comment",
         "[Erp]\nServer=\"sql01;x\" ; the old server\n",
         "|FreeTDS|sql01;x|1433|Lagris|lagrisvks|Pt7hWd3QnR9e|dbo|QX PROD$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fields(readIni(c.ini)), c.expected) << c.what;
}

TEST(OdbcConnectionString, ValuesSurviveTheRoundTrip) {
    const struct {
        const char* value;
        const char* written;
    } cases[] = {
        {"Pt7hWd3QnR9e", "Pt7hWd3QnR9e"},
        {"a;b", "{a;b}"},
        {"x}y", "{x}}y}"},
        {"{x", "{{x}"},
        {" pad", "{ pad}"},
        {"Århus=1", "Århus=1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(erp::odbcValue(value).toStdString(), c.written);
        const QString connectionString =
            QStringLiteral("Driver=FreeTDS;pwd=%1;Database=Lagris").arg(erp::odbcValue(value));
        EXPECT_EQ(erp::odbcAttribute(connectionString, QStringLiteral("PWD")), value) << c.value;
        EXPECT_EQ(erp::odbcAttribute(connectionString, QStringLiteral("Database")), QStringLiteral("Lagris"))
            << c.value;
    }
    EXPECT_EQ(erp::odbcAttribute(QStringLiteral("Driver=FreeTDS;;UID=x"), QStringLiteral("PWD")), QString());
}

TEST(OdbcConnectionString, ServerSettingsWithoutUserOrPassword) {
    erp::ErpSettings s;
    s.server = QStringLiteral("sql01");
    s.database = QStringLiteral("Lager;2");
    EXPECT_EQ(erp::erpServerConnectionString(s),
              QStringLiteral("Driver=FreeTDS;Server=sql01;Port=1433;Database={Lager;2}"));
}

TEST(OdbcConnectionString, PasswordMaskedAsWrittenAndBare) {
    EXPECT_EQ(erp::maskPassword(QStringLiteral("PWD={a;b}}c}; and a;b}c"), QStringLiteral("a;b}c")),
              QStringLiteral("PWD=********; and ********"));
    EXPECT_EQ(erp::maskPassword(QStringLiteral("Login failed"), QString()), QStringLiteral("Login failed"));
}

} // namespace
