/*
 * Checks how schema and company prefix get into SQL, where identifiers cannot be bound as
 * parameters and have to be quoted. The first test compares the text built by table(). The other
 * two send names through a real connection to the demo database, first names with quotes that
 * exist and then names that try to end the quotes early.
 */
#include "ErpDemoDatabase.h"
#include "ErpRowText.h"
#include "data/StationError.h"
#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"
#include "erp/ErpStatements.h"

#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// Works on its own copy of the settings and replaces the schema "main" that the demo sets, while
// the connection string stays.
erp::ErpSettings withTables(erp::ErpSettings settings, const char* schema, const char* prefix) {
    settings.schema = QString::fromUtf8(schema);
    settings.companyPrefix = QString::fromUtf8(prefix);
    return settings;
}

TEST(ErpIdentifiers, SchemaAndPrefixAreQuotedIdentifiers) {
    // Prefix and table name share one pair of quotes, because together they are a single
    // identifier. A quote inside is doubled, so d"bo becomes "d""bo". The last row expects the
    // table alone, with no dot in front.
    const struct {
        const char* schema;
        const char* prefix;
        const char* table;
        const char* expected;
    } cases[] = {
        {"dbo", "QX PROD$", "Item", R"("dbo"."QX PROD$Item")"},
        {"main", "QX PROD$", "QX Copy Detail Line", R"("main"."QX PROD$QX Copy Detail Line")"},
        {R"(d"bo)", R"(QX "PROD$)", "Sales Line", R"("d""bo"."QX ""PROD$Sales Line")"},
        {"", "QX PROD$", "Item", R"("QX PROD$Item")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(erp::ErpStatements(QString::fromUtf8(c.schema), QString::fromUtf8(c.prefix))
                      .table(QString::fromUtf8(c.table))
                      .toStdString(),
                  c.expected);
}

TEST(ErpIdentifiers, NamesWithQuotesReachTheirOwnTables) {
    // The fixture adds the tables of a second company. Customer 2008 has a different branch name
    // there, so the answer shows which tables were read.
    ErpDemoDatabase demo({QStringLiteral("quoted-company.sql")});
    const struct {
        const char* schema;
        const char* prefix;
        const char* expected;
    } cases[] = {
        {"main", R"(QX "TEST$)", "ETIKETFILIAL1|Testfilialen Ørum"},
        {"", "QX PROD$", "ETIKETFILIAL1|Højbjerg Skole"}, // the default schema
    };
    for (const auto& c : cases) {
        erp::ErpConnection connection(withTables(demo.settings(), c.schema, c.prefix));
        EXPECT_EQ(sortedRows(erp::ErpQueries(connection).customerPreparation(QStringLiteral("2008"))),
                  std::vector<std::string>{c.expected})
            << c.schema << " " << c.prefix;
    }
}

TEST(ErpIdentifiers, AQuoteInSchemaOrPrefixCannotBreakOut) {
    ErpDemoDatabase demo;
    // Pasted between quotes without doubling, each of these would read every setup row or drop a table.
    const struct {
        const char* schema;
        const char* prefix;
    } cases[] = {
        {R"(main"."QX PROD$QX Preparation Setup" UNION ALL SELECT "Prep_ Code", "Value Text" FROM "main)",
         "QX PROD$"},
        {"main",
         R"(QX PROD$QX Preparation Setup" UNION ALL SELECT "Prep_ Code", "Value Text" FROM "main"."QX PROD$)"},
        {R"(main"."QX PROD$Item"; DROP TABLE "QX PROD$Item"; --)", "QX PROD$"},
        {"main", R"(QX PROD$Item"; DROP TABLE "QX PROD$Item"; --)"},
    };
    for (const auto& c : cases) {
        erp::ErpConnection connection(withTables(demo.settings(), c.schema, c.prefix));
        // With its quotes doubled, each text is one long name that no table has, so the query has
        // to fail instead of returning rows.
        EXPECT_THROW(erp::ErpQueries(connection).customerPreparation(QStringLiteral("2008")),
                     data::DatabaseError)
            << c.schema << " " << c.prefix;
    }
    // All cases ran on the same database, so the six items left cover both DROP TABLE attempts.
    // The line break comes from the sqlite3 tool.
    EXPECT_EQ(demo.sql(QStringLiteral("SELECT COUNT(*) FROM \"QX PROD$Item\";")), QStringLiteral("6\n"));
}

} // namespace
