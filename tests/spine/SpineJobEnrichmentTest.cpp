#include "spine/SpineJobEnrichment.h"
#include "ErpDemoDatabase.h"
#include "SilentErp.h"
#include "StationFakes.h"
#include "TestOrderDatabase.h"
#include "data/StationError.h"
#include "data/TDM.h"
#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"
#include "spine/SpineColourTable.h"
#include "spine/SpineJobTable.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// Two items beside the ERP demo's: one with a colour that has no print value, a thickness whose
// font size plotskrift does not know and a shelving line as its only label line; and one whose ISBN
// is a 10-character key, to show that such a key is looked up in the ERP by faust number.
const char* const extraItems = R"(
INSERT INTO "QX PROD$Item" ("No_", "Description", "FAUST", "ISBN") VALUES
  ('79001', 'Tre', '29111111', '9788700111111'),
  ('79002', 'Havets bog', '29077777', '8702123456');
INSERT INTO "QX PROD$QX Preparation Setup"
  ("Setup Source Type", "Setup Source No", "Line No_", "Prep_ Code", "Value Type", "Value Code", "Value Text") VALUES
  (0, '79001', 10000, 'PFARVE',     0, 'GUL', ''),
  (0, '79001', 20000, 'TYKKELSE',   0, 'T30', ''),
  (0, '79001', 30000, 'RYGTEXT3',   1, '',    'Ole Lund: Tre'),
  (0, '79001', 40000, 'LABEL_OPST', 1, '',    'Børn'),
  (0, '79002', 10000, 'PFARVE',     0, 'BLÅ', '');
)";

// The current colour is no spine colour of plotfarver, so the save rule leaves its codes alone.
const spine::SpineColour lilac{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("Lilla")};

// The columns a job is filled in, as text.
struct Job {
    QString faust, farvenavn, rygfarve, skriftfarve, tykkelse, skriftstorelse, hojde, signatur, rygtekst,
        labeltekst, sortering;
    bool operator==(const Job&) const = default;
};

void PrintTo(const Job& j, std::ostream* out) {
    for (const QString& value :
         {j.faust, j.farvenavn, j.rygfarve, j.skriftfarve, j.tykkelse, j.skriftstorelse, j.hojde, j.signatur,
          j.rygtekst, j.labeltekst, j.sortering})
        *out << '['
             << QString(value)
                    .replace(u'\r', QStringLiteral("<CR>"))
                    .replace(u'\n', QStringLiteral("<LF>"))
                    .toStdString()
             << ']';
}

Job job(const char* faust, const char* farvenavn, const char* rygfarve, const char* skriftfarve,
        const char* tykkelse, const char* skriftstorelse, const char* hojde, const char* signatur,
        const char* rygtekst, const char* labeltekst, const char* sortering) {
    return {QString::fromUtf8(faust),       QString::fromUtf8(farvenavn), QString::fromUtf8(rygfarve),
            QString::fromUtf8(skriftfarve), QString::fromUtf8(tykkelse),  QString::fromUtf8(skriftstorelse),
            QString::fromUtf8(hojde),       QString::fromUtf8(signatur),  QString::fromUtf8(rygtekst),
            QString::fromUtf8(labeltekst),  QString::fromUtf8(sortering)};
}

class SpineJobEnrichmentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        erp = std::make_unique<ErpDemoDatabase>();
        erp->sql(QString::fromUtf8(extraItems));
    }
    static void TearDownTestSuite() { erp.reset(); }

    void SetUp() override {
        dm.ConnectOrderDatabase(QStringLiteral("localhost"));
        jobs.open();
    }

    Job stored(int id) {
        QSqlQuery q(dm.connection());
        q.prepare(
            QStringLiteral("SELECT faust, farvenavn, rygfarve, skriftfarve, tykkelse, skriftstorelse, "
                           "hojde, signatur, rygtekst, labeltekst, sortering FROM plotryg WHERE id = ?"));
        q.addBindValue(id);
        EXPECT_TRUE(q.exec());
        if (!q.next())
            return {};
        const auto v = [&q](int column) { return q.value(column).toString(); };
        return {v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10)};
    }
    int idOf(int row) { return jobs.text(row, QStringLiteral("id")).toInt(); }

    static std::unique_ptr<ErpDemoDatabase> erp;
    TestOrderDatabase db{{QStringLiteral("spine-enrichment.sql")}};
    data::TDM dm{db.settings()};
    erp::ErpConnection erpConnection{erp->settings()};
    erp::ErpQueries erpQueries{erpConnection};
    spine::SpineJobTable jobs{dm.connection()};
    FakeClock clock{QDateTime(QDate(2019, 5, 22), QTime(10, 0))};
    spine::SpineJobEnrichment enrichment{dm, erpQueries, jobs, clock};
};

std::unique_ptr<ErpDemoDatabase> SpineJobEnrichmentTest::erp;

struct EnrichmentCase {
    const char* name;
    const char* key;
    bool skipErp;
    bool alwaysTitleTable;
    bool ignoreErpColour;
    Job expected;
};

TEST_F(SpineJobEnrichmentTest, ANewJobIsFilledFromTheErpAndTheTitleTableInTheirOrderOfPrecedence) {
    const EnrichmentCase cases[] = {
        {"ERP colour named in plotfarver, thickness with its own font size, every label line", "29045678",
         false, false, false,
         job("29045678", "Blå", "33", "31", "20", "19", "240", "99.4 Nørgaard", "Lise Nørgaard: Kun en pige",
             "Voksen\r\nLise Nørgaard\r\nKun en pige", "99.4")},
        {"Ignorer farvevalg i NAV", "29045678", false, false, true,
         job("29045678", "Lilla", "11", "12", "20", "19", "240", "99.4 Nørgaard",
             "Lise Nørgaard: Kun en pige", "Voksen\r\nLise Nørgaard\r\nKun en pige", "99.4")},
        {"ERP colour unknown to plotfarver, thickness without font size, only a title line", "29023456",
         false, false, false,
         job("29023456", "", "02", "01", "12", "14", "210", "sk", "Den grimme ælling", "Den grimme ælling",
             "")},
        {"colour without print value, only a shelving line", "29111111", false, false, false,
         job("29111111", "Lilla", "11", "12", "30", "20", "", "", "Ole Lund: Tre", "Børn\r\n", "")},
        {"no spine text from the ERP: fetched from the title table after saving", "29067890", false, false,
         false,
         job("29067890", "Lilla", "11", "12", "30", "20", "280", "79.41",
             "Astrid Lindgren: Brødrene Løvehjerte", "b\rLindgren, Astrid\rBrødrene Løvehjerte\r+ cd",
             "79.41")},
        {"Skip søgning i NAV", "29045678", true, false, false,
         job("29045678", "", "", "", "", "", "", "99.4", "Lise Nørgaard: Kun en pige",
             "Nørgaard, Lise\rKun en pige", "")},
        {"Brug altid Danbib", "29045678", false, true, false,
         job("29045678", "Blå", "33", "31", "20", "19", "240", "99.4", "Lise Nørgaard: Kun en pige",
             "Nørgaard, Lise\rKun en pige", "")},
        {"13-character ISBN: the ERP by ISBN gives the faust number", "9788763845678", false, false, false,
         job("29045678", "Blå", "33", "31", "20", "19", "240", "99.4 Nørgaard", "Lise Nørgaard: Kun en pige",
             "Voksen\r\nLise Nørgaard\r\nKun en pige", "99.4")},
        {"10-character ISBN: no ERP item by faust, the title table by ISBN", "8702123456", false, false,
         false,
         job("29099999", "", "", "", "", "", "", "12.3", "Anna Holm: Havets bog",
             "Holm, Anna\rHavets bog - 2", "")},
        {"key trimmed; no ERP setup; Uden klassemærke taken on add", "  29012345 __", false, false, false,
         job("29012345", "", "", "", "", "", "", "Uden klassemærke", "Karen Blixen: Babettes gæstebud",
             "Blixen, Karen\rBabettes gæstebud", "")},
        {"a title without author", "29088888", false, false, false,
         job("29088888", "", "", "", "", "", "", "", "Uden forfatter", "Uden forfatter", "")},
    };
    for (const EnrichmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = enrichment.AddSpineJob(QStringLiteral("SO-1"), QString::fromUtf8(c.key), 1,
                                               {c.skipErp, c.alwaysTitleTable, c.ignoreErpColour, lilac});
        EXPECT_EQ(stored(idOf(row)), c.expected);
    }
}

TEST_F(SpineJobEnrichmentTest, AKeyNobodyKnowsGivesAJobOfKeyDateSeriesAndCountAlone) {
    const int row = enrichment.AddSpineJob(QStringLiteral("SO-7"), QStringLiteral("X1234"), 3, {});
    EXPECT_EQ(stored(idOf(row)), job("X1234", "", "", "", "", "", "", "", "", "", ""));
    EXPECT_EQ(db.sql(QStringLiteral("SELECT serie, antal, DATE_FORMAT(dato, '%Y-%m-%d %H:%i') FROM plotryg")),
              QStringLiteral("SO-7\t3\t2019-05-22 10:00\n"));
}

TEST_F(SpineJobEnrichmentTest,
       RefetchReplacesTheSpineTextAndFillsAnEmptyShelfMarkButNeverWithUdenKlassemaerke) {
    db.sql(QStringLiteral(
        "INSERT INTO plotryg (id, faust, signatur, rygtekst, labeltekst) VALUES "
        "(1, '29012345', '', 'fra NAV', 'gammel'), (2, '9788702067890', '', 'fra NAV', 'gammel'), "
        "(3, '29067890', 'egen', 'fra NAV', 'gammel'), (4, '29000000', '', 'fra NAV', 'gammel');"));
    jobs.refresh();
    for (int row = 0; row < jobs.rowCount(); ++row)
        enrichment.RefetchTitle(row);
    EXPECT_EQ(
        db.sql(QStringLiteral(
            "SELECT faust, signatur, rygtekst, REPLACE(labeltekst, '\\r', '|') FROM plotryg ORDER BY id")),
        QString::fromUtf8("29012345\t\tKaren Blixen: Babettes gæstebud\tBlixen, Karen|Babettes gæstebud\n"
                          "9788702067890\t79.41\tAstrid Lindgren: Brødrene Løvehjerte\tb|Lindgren, "
                          "Astrid|Brødrene Løvehjerte|+ cd\n"
                          "29067890\tegen\tAstrid Lindgren: Brødrene Løvehjerte\tb|Lindgren, Astrid|Brødrene "
                          "Løvehjerte|+ cd\n"
                          "29000000\t\tfra NAV\tgammel\n"));
}

TEST_F(SpineJobEnrichmentTest, ColourNameOfAnErpCode) {
    const spine::SpineColourTable colours(dm.connection());
    EXPECT_EQ(colours.nameOfErpCode(QStringLiteral("BLÅ")), QStringLiteral("Blå"));
    EXPECT_EQ(colours.nameOfErpCode(QStringLiteral("GUL")), QString());
}

// An ERP that cannot be opened, and one that takes the connection and never answers: the job ends
// with the message naming the ERP server, and no job is saved.
TEST_F(SpineJobEnrichmentTest, AnErpErrorOrSilenceShowsItsTextAndSavesNoJob) {
    erp::ErpSettings unreachable;
    unreachable.connectionString =
        QStringLiteral("DRIVER=SQLite3;Database=/nonexistent/erp.sqlite;NoCreat=1");
    unreachable.schema = QStringLiteral("main");
    SilentErp silent;
    const struct {
        erp::ErpSettings settings;
        QString server;
    } cases[] = {{unreachable, QStringLiteral("/nonexistent/erp.sqlite")},
                 {silent.settings(), QStringLiteral("127.0.0.1:%1").arg(silent.port())}};
    for (const auto& c : cases) {
        erp::ErpConnection brokenConnection(c.settings);
        erp::ErpQueries brokenQueries(brokenConnection);
        spine::SpineJobEnrichment withoutErp(dm, brokenQueries, jobs, clock);
        QElapsedTimer waited;
        waited.start();
        try {
            withoutErp.AddSpineJob(QStringLiteral("SO-1"), QStringLiteral("29045678"), 1, {});
            ADD_FAILURE() << "the ERP answered: " << c.server.toStdString();
        } catch (const data::DatabaseError& e) {
            EXPECT_TRUE(e.text().contains(c.server)) << e.text().toStdString();
        }
        RecordProperty(("millisecondsUntilTheMessage " + c.server).toStdString(),
                       static_cast<int>(waited.elapsed()));
        EXPECT_EQ(jobs.rowCount(), 0);
        EXPECT_EQ(db.sql(QStringLiteral("SELECT COUNT(*) FROM plotryg")), QStringLiteral("0\n"));
    }
}

} // namespace
