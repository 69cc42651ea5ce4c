#include "ErpConnection.h"
#include "ErpDemoDatabase.h"
#include "ErpQueries.h"
#include "ErpRowText.h"
#include "StationError.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(ErpConnection, SettingsBuildAConnectionStringTheDriverTakes) {
    ErpDemoDatabase demo;
    ErpSettings settings;
    settings.driver = QStringLiteral("SQLite3");
    settings.database = demo.filePath();
    settings.password = QStringLiteral("Pt7h;Wd3}QnR9e"); // must travel in braces
    settings.schema = QStringLiteral("main");
    ErpConnection connection(settings);
    EXPECT_EQ(sortedRows(ErpQueries(connection).customerPreparation(QStringLiteral("2008"))),
              std::vector<std::string>{"ETIKETFILIAL1|Højbjerg Skole"});
}

TEST(ErpConnection, AFailedOpenNeverShowsThePassword) {
    const QString password = QStringLiteral("Pt7h;Wd3}QnR9e");
    ErpSettings built;
    built.driver = QStringLiteral("EtiketpostNoSuchDriver");
    built.password = password;
    // The driver manager names the library it could not load, so these errors echo the password.
    ErpSettings echoed;
    echoed.connectionString =
        QStringLiteral("Driver=/nonexistent/Pt7hWd3QnR9e/libtdsodbc.so;PWD=Pt7hWd3QnR9e");
    ErpSettings echoedBraced;
    echoedBraced.connectionString =
        QStringLiteral("Driver={/nonexistent/Pt7h;Wd3}}QnR9e.so};UID=lagrisvks;PWD={Pt7h;Wd3}}QnR9e}");

    for (const ErpSettings& settings : {built, echoed, echoedBraced}) {
        ErpConnection connection(settings);
        try {
            connection.database();
            ADD_FAILURE() << "opened " << settings.connectionString.toStdString();
        } catch (const DatabaseError& e) {
            EXPECT_FALSE(e.text().isEmpty());
            EXPECT_FALSE(e.text().contains(QStringLiteral("Pt7h"))) << e.text().toStdString();
        }
    }
}

TEST(ErpConnection, TheDemoConnectionStringNeverCreatesADatabase) {
    ErpDemoDatabase demo;
    const QString missing = demo.filePath() + QStringLiteral(".missing");
    ErpSettings settings = demo.settings();
    settings.connectionString.replace(demo.filePath(), missing);
    ErpConnection connection(settings);
    EXPECT_THROW(connection.database(), DatabaseError);
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
