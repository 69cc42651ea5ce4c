#include "CapturingPrintTarget.h"
#include "ErpDemoDatabase.h"
#include "StationFakes.h"
#include "TestOrderDatabase.h"
#include "data/BoundQuery.h"
#include "data/PagedTableResult.h"
#include "data/StationError.h"
#include "data/TDM.h"
#include "labels/layout/LabelReports.h"
#include "spine/OperatorTexts.h"
#include "spine/SpineJobTable.h"
#include "spine/SpineJobsSession.h"
#include "spine/ui/TfAutoRyg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

// The spine list shared by two stations on one order database, each on a connection of its own:
// station A with the spine window, station B with a spine-jobs session of its own.

namespace {

// One station's spine jobs on a connection of its own.
struct SpineStation {
    SpineStation(const data::OrderDatabaseSettings& settings, const erp::ErpSettings& erp)
        : dm(settings), jobs(dm, erp, reports, printed, clock) {
        dm.ConnectOrderDatabase(QStringLiteral("localhost"));
    }

    data::TDM dm;
    labels::LabelReports reports;
    CapturingPrintTarget printed;
    FakeClock clock{QDateTime(QDate(2019, 5, 22), QTime(10, 0))};
    spine::SpineJobsSession jobs;
};

class SharedSpineList : public ::testing::Test {
protected:
    static void SetUpTestSuite() { erp = std::make_unique<ErpDemoDatabase>(); }
    static void TearDownTestSuite() { erp.reset(); }

    void SetUp() override {
        window.setDialogs(
            {[this](const QString& text) { messages << text; }, [](const QString&) { return true; }});
        a.jobs.openJobTable();
        b.jobs.openJobTable();
        window.show();
        QApplication::setActiveWindow(&window);
        // Station B fills its jobs from the title table alone.
        b.jobs.setFillChoices(true, false, false);
    }

    template <typename T> T* control(const char* name) const {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QTableView* grid() const { return control<QTableView>("DBGrid1"); }
    spine::SpineJobTable& shownAtA() { return a.jobs.jobs(); }
    QString stored(const char* columns) const {
        return db.sql(QStringLiteral("SELECT %1 FROM plotryg ORDER BY id").arg(QString::fromLatin1(columns)));
    }
    QString shownAtA(int row, const char* column) {
        return shownAtA().text(row, QString::fromLatin1(column));
    }
    void goTo(int row, const char* column) {
        grid()->setCurrentIndex(shownAtA().index(row, shownAtA().fieldIndex(QString::fromLatin1(column))));
    }
    // The operator at A types into a cell of the grid; nothing is saved before the row is left.
    void typeAtA(int row, const char* column, const QString& text) {
        goTo(row, column);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << column << " opens no editor";
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    void addAtB(const QString& faust) { b.jobs.addJob(QStringLiteral("SO-B"), faust, 1); }

    static std::unique_ptr<ErpDemoDatabase> erp;
    TestOrderDatabase db{{QStringLiteral("spine-enrichment.sql")}};
    SpineStation a{db.settings(), erp->settings()};
    SpineStation b{db.settings(), erp->settings()};
    spine::TfAutoRyg window{a.jobs};
    QStringList messages;
};

std::unique_ptr<ErpDemoDatabase> SharedSpineList::erp;

TEST_F(SharedSpineList, SletEfterPrintPlotDeletesExactlyTheJobsItPrinted) {
    db.sql(QStringLiteral("INSERT INTO plotryg (faust, antal) VALUES ('29045678', 2), ('29067890', 1);"));
    a.jobs.refresh();
    // Added after A read its list, before Print/Plot reads it again: printed with the others.
    addAtB(QStringLiteral("29012345"));
    // Added while A prints: never printed, so it stays.
    a.printed.onPrint = [this, added = false](const labels::LabelLayout&) mutable {
        if (!std::exchange(added, true))
            addAtB(QStringLiteral("29099999"));
    };
    control<QCheckBox>("cbPlot")->setChecked(false);
    control<QCheckBox>("cbPrint")->setChecked(true);
    control<QCheckBox>("cbSletEfter")->setChecked(true);

    control<QPushButton>("bPlot")->click();

    EXPECT_EQ(a.printed.printed.size(), 4u);
    EXPECT_EQ(stored("faust, serie"), QStringLiteral("29099999\tSO-B\n"));
    EXPECT_EQ(messages, QStringList{spine::texts::oneJobKept});
    ASSERT_EQ(shownAtA().rowCount(), 1);
    EXPECT_EQ(shownAtA(0, "faust"), QStringLiteral("29099999"));
}

// More jobs than the grid reads at once; B adds two and deletes one that A shows.
TEST_F(SharedSpineList, SletAlleDeletesTheJobsTheListShowedAndTellsOfThoseThatCameIn) {
    db.sql(QStringLiteral("INSERT INTO plotryg (faust) SELECT LPAD(seq, 8, '0') FROM seq_1_to_300;"));
    a.jobs.refresh();
    addAtB(QStringLiteral("29045678"));
    addAtB(QStringLiteral("29067890"));
    b.jobs.refresh();
    b.jobs.jobs().deleteJob(0);

    control<QPushButton>("bSlet")->click();

    EXPECT_EQ(stored("faust"), QStringLiteral("29045678\n29067890\n"));
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "Der er kommet 2 nye linier til, siden listen blev læst. De er ikke slettet.")});
    EXPECT_EQ(shownAtA().rowCount(), 2);

    // Now A shows them: they go, and nothing is said.
    messages.clear();
    control<QPushButton>("bSlet")->click();
    EXPECT_EQ(stored("COUNT(*)"), QStringLiteral("0\n"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

// A long list comes a page at a time as A's grid is scrolled: the jobs that were there when the list
// was read, as they are when their page comes.
TEST_F(SharedSpineList, ALongListIsReadAsTheGridIsScrolled) {
    db.sql(QStringLiteral("INSERT INTO plotryg (faust) SELECT LPAD(seq, 8, '0') FROM seq_1_to_600;"));
    a.jobs.refresh();
    ASSERT_EQ(shownAtA().rowCount(), data::PagedTableResult::pageRows);
    addAtB(QStringLiteral("29045678"));
    b.jobs.refresh();
    ASSERT_TRUE(b.jobs.jobs().hasRow(399));
    b.jobs.jobs().deleteJob(399);

    for (int scrolls = 0; shownAtA().canFetchMore() && scrolls < 10; ++scrolls) {
        grid()->scrollToBottom();
        QApplication::processEvents();
    }

    EXPECT_FALSE(shownAtA().canFetchMore());
    EXPECT_EQ(shownAtA().rowCount(), 599);
    EXPECT_EQ(shownAtA(398, "faust"), QStringLiteral("00000399"));
    EXPECT_EQ(shownAtA(399, "faust"), QStringLiteral("00000401"));
    EXPECT_EQ(shownAtA(598, "faust"), QStringLiteral("00000600"));

    // Read again, the list goes to its last job in one step, the one B added.
    a.jobs.refresh();
    EXPECT_EQ(shownAtA().lastRow(), 599);
    EXPECT_EQ(shownAtA(599, "faust"), QStringLiteral("29045678"));
}

// A's connection is lost before the grid's second page: the server's text, not the end of the list,
// and the first page stays.
TEST_F(SharedSpineList, APageTheServerDoesNotGiveIsAnErrorNotTheEndOfTheList) {
    db.sql(QStringLiteral("INSERT INTO plotryg (faust) SELECT LPAD(seq, 8, '0') FROM seq_1_to_300;"));
    a.jobs.refresh();
    db.sql(QStringLiteral("KILL CONNECTION %1")
               .arg(data::firstValue(a.dm.connection(), QStringLiteral("SELECT CONNECTION_ID()")).toString()));

    try {
        shownAtA().hasRow(299);
        ADD_FAILURE() << "the second page came";
    } catch (const data::DatabaseError& error) {
        EXPECT_TRUE(error.isConnectionLost()) << error.text().toStdString();
    }
    EXPECT_EQ(shownAtA().rowCount(), data::PagedTableResult::pageRows);
    EXPECT_EQ(shownAtA(255, "faust"), QStringLiteral("00000256"));

    a.jobs.reconnect();
    a.jobs.refresh();
    EXPECT_EQ(shownAtA().lastRow(), 299);
}

// A edits the spine text of the first job in its grid; before A leaves the row, B saves the same job
// (or another) or deletes it. A's edit goes in only over the job as A read it.
TEST_F(SharedSpineList, AGridEditIsNotSavedOverAnotherStationsChangeOrDeletion) {
    const auto saveAtB = [this](int row, const char* column, const char* value) {
        b.jobs.refresh();
        b.jobs.jobs().saveJob(row, {{QString::fromLatin1(column), QString::fromUtf8(value)}});
    };
    const QString changed = spine::texts::editOfChangedJob.arg(QStringLiteral("11111111"));
    const struct {
        const char* what;
        std::function<void()> atB;
        QString message; // empty: A's edit is saved
        QString storedAfter;
    } cases[] = {
        {"B saves the same column", [&] { saveAtB(0, "rygtekst", "Bs tekst"); }, changed,
         QStringLiteral("11111111\tBs tekst\tHolm\n22222222\tAnden\t\n")},
        {"B saves the author with another case only", [&] { saveAtB(0, "forfatter", "HOLM"); }, changed,
         QStringLiteral("11111111\tHavets bog\tHOLM\n22222222\tAnden\t\n")},
        {"B adds a trailing blank to the author", [&] { saveAtB(0, "forfatter", "Holm "); }, changed,
         QStringLiteral("11111111\tHavets bog\tHolm \n22222222\tAnden\t\n")},
        {"B deletes the job",
         [&] {
             b.jobs.refresh();
             b.jobs.jobs().deleteJob(0);
         },
         spine::texts::editOfDeletedJob.arg(QStringLiteral("11111111")),
         QStringLiteral("22222222\tAnden\t\n")},
        {"B saves another job", [&] { saveAtB(1, "rygtekst", "Bs tekst"); }, QString(),
         QStringLiteral("11111111\tAs tekst\tHolm\n22222222\tBs tekst\t\n")},
        {"B saves nothing", [] {}, QString(),
         QStringLiteral("11111111\tAs tekst\tHolm\n22222222\tAnden\t\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        // The label text is NULL as read, and its own NULL must match.
        db.sql(
            QStringLiteral("DELETE FROM plotryg; INSERT INTO plotryg (id, faust, dato, forfatter, rygtekst, "
                           "labeltekst) VALUES (1, '11111111', '2019-05-22 10:00:00', 'Holm', 'Havets bog', "
                           "NULL), (2, '22222222', NULL, '', 'Anden', 'Linie');"));
        a.jobs.refresh();
        typeAtA(0, "rygtekst", QStringLiteral("As tekst"));
        c.atB();

        goTo(1, "faust");

        EXPECT_EQ(stored("faust, rygtekst, forfatter"), c.storedAfter);
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // A's grid shows what is stored now, the first job in full.
        const QStringList storedJobs = stored("faust, rygtekst, forfatter").split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(shownAtA().rowCount(), storedJobs.size());
        EXPECT_EQ(QStringList({shownAtA(0, "faust"), shownAtA(0, "rygtekst"), shownAtA(0, "forfatter")})
                      .join(u'\t'),
                  storedJobs[0]);
        EXPECT_EQ(shownAtA(storedJobs.size() - 1, "faust"), storedJobs.last().section(u'\t', 0, 0));
        EXPECT_FALSE(shownAtA().isDirty());
    }
}

} // namespace
