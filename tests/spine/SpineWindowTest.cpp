/*
 * Drives the spine job window as an operator would, through its named controls, keys and mouse,
 * and checks the result in the order database rather than only on screen. Each test gets its own
 * database, session and window, while the ERP demo database is shared by a whole suite. Jobs are
 * usually inserted with SQL first and shown afterwards, since showJobs is what opens the table.
 * Moving to another grid row is what saves an edit, so many tests type, change row and then query
 * plotryg. Dialogs are replaced by recorders that collect messages and answer questions.
 */
#include "CapturingPrintTarget.h"
#include "ErpDemoDatabase.h"
#include "QStringPrinting.h"
#include "StationFakes.h"
#include "TestOrderDatabase.h"
#include "data/TDM.h"
#include "labels/layout/LabelReports.h"
#include "spine/OperatorTexts.h"
#include "spine/SpineColourTable.h"
#include "spine/SpineJobTable.h"
#include "spine/SpineJobsSession.h"
#include "spine/ui/TfAutoRyg.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

// Colours read in test output.
void PrintTo(const spine::SpineColour& c, std::ostream* out) {
    *out << '{' << c.spineColour.toStdString() << " | " << c.textColour.toStdString() << " | "
         << c.name.toStdString() << '}';
}

namespace {

// Three colours stored out of display order; the codes carry control characters from the ERP.
const char* const threeColours =
    "INSERT INTO plotfarver (id, navn, navkode, grundfarve, skriftfarve) VALUES "
    "(3, 'Grøn', 'GR', '0,128,0', '255,255,255'),"
    "(1, 'Rød', 'RD', '255,0,0', '0,0,0'),"
    "(2, 'Blå', 'BL', CONCAT('0,0,255', CHAR(13), CHAR(10)), CONCAT(CHAR(9), '255,255,0'));";

// The second row of threeColours after cleaning: the CR LF behind its spine colour and the tab
// before its text colour are gone.
const spine::SpineColour blue{QStringLiteral("0,0,255"), QStringLiteral("255,255,0"), QStringLiteral("Blå")};

// The order of the members matters: each one is built from those above it, from the database
// through the data module to the session and its window, and they are destroyed in reverse. The
// static ERP database must exist before the session member asks for its settings, which holds
// because the suite's set-up runs before the first fixture object is made.
class SpineWindowTest : public ::testing::Test {
protected:
    // Runs once per suite and not per test. SpineColourTest inherits it, so that suite makes and
    // drops an ERP database of its own.
    static void SetUpTestSuite() { erp = std::make_unique<ErpDemoDatabase>(); }
    static void TearDownTestSuite() { erp.reset(); }

    void SetUp() override {
        dm.ConnectOrderDatabase(QStringLiteral("localhost"));
        // Recorders in place of real dialogs, so no test waits for a person. The answer is read
        // from answerYes when the question comes, so a test can change it between two clicks.
        window.setDialogs({[this](const QString& text) { messages << text; },
                           [this](const QString& text) {
                               questions << text;
                               return answerYes;
                           }});
    }

    ui::RadioGroup* colourGroup() { return window.findChild<ui::RadioGroup*>(QStringLiteral("Color")); }
    template <typename T> T* control(const char* name) const {
        // Finds the control by object name and type; a wrong name or type gives null, which most
        // callers use without a check.
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QSqlTableModel* jobs() { return &session.jobs(); }
    QTableView* grid() const { return control<QTableView>("DBGrid1"); }
    // Acts like a press of the button, but does nothing on a disabled one, so a button left
    // disabled would make the next click in a test go without effect.
    void click(const char* button) { control<QPushButton>(button)->click(); }
    // The window on screen with its colours and jobs, as "Vis rygplotter" leaves it.
    void showJobs() {
        // The colours come first, which makes the second one current, so tests that call this can
        // use a colour button at once.
        window.FillColours();
        session.openJobTable();
        window.show();
        // Without an active window QApplication::focusWidget() would give null, and the tests that
        // type into a cell's editor or check the focus rely on it.
        QApplication::setActiveWindow(&window);
    }
    // Makes a cell current as a click would. Going to another row leaves the old one and so saves
    // it; landing on an editable cell opens its editor, which takes the focus.
    void goTo(int row, const char* column) {
        grid()->setCurrentIndex(jobs()->index(row, jobs()->fieldIndex(QString::fromLatin1(column))));
    }
    // Reads the stored values past the grid's model, so an unsaved edit does not show. Each job
    // gives one line ended by a line break, its columns parted by tabs: two jobs with an empty
    // column give two bare line breaks.
    QString column(const char* columns) const {
        return db.sql(QStringLiteral("SELECT %1 FROM plotryg ORDER BY id").arg(QString::fromLatin1(columns)));
    }

    static std::unique_ptr<ErpDemoDatabase> erp;
    TestOrderDatabase db{{QStringLiteral("spine-enrichment.sql")}};
    data::TDM dm{db.settings()};
    labels::LabelReports reports;
    CapturingPrintTarget printed;
    FakeClock clock{QDateTime(QDate(2019, 5, 22), QTime(10, 0))};
    spine::SpineJobsSession session{dm, erp->settings(), reports, printed, clock};
    spine::TfAutoRyg window{session};
    QStringList messages;
    QStringList questions;
    bool answerYes = true;
};

std::unique_ptr<ErpDemoDatabase> SpineWindowTest::erp;

// Three colours stored out of display order; the codes carry control characters from the ERP.
class SpineColourTest : public SpineWindowTest {
protected:
    void SetUp() override {
        SpineWindowTest::SetUp();
        // Clears the colours after the base set-up, so that each test decides how many there are.
        // The window has not read any yet, as only FillColours does that.
        db.sql(QStringLiteral("DELETE FROM plotfarver"));
    }
};

TEST_F(SpineColourTest, ColourTableListsNamesInIdOrderAndStripsControlCharacters) {
    db.sql(QString::fromUtf8(threeColours));
    const spine::SpineColourTable colours(dm.connection());
    QStringList names;
    for (const spine::OfferedColour& offered : colours.offered())
        names << offered.shownName;
    // Stored as 3, 1, 2 but offered by id as 1, 2, 3.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Rød"), QStringLiteral("Blå"), QStringLiteral("Grøn")}));
    EXPECT_EQ(colours.offered().value(1).colour, blue);
    EXPECT_EQ(colours.colour(QStringLiteral("Blå")), blue);
    // An unknown name is no error: the lookup gives an empty optional.
    EXPECT_EQ(colours.colour(QStringLiteral("Lilla")), std::nullopt);
}

TEST_F(SpineColourTest, FillingSelectsTheSecondColourAndAClickChangesTheCurrentColour) {
    db.sql(QString::fromUtf8(threeColours));
    window.FillColours();
    EXPECT_EQ(colourGroup()->items(),
              (QStringList{QStringLiteral("Rød"), QStringLiteral("Blå"), QStringLiteral("Grøn")}));
    // Indexes start at 0, so 1 is the second colour, and it becomes the session's current colour
    // without any click.
    EXPECT_EQ(colourGroup()->itemIndex(), 1);
    EXPECT_EQ(session.currentColour(), blue);

    // The click below aims at a position inside the radio button, so the window has to be shown
    // and laid out first.
    window.show();
    const QList<QRadioButton*> items = colourGroup()->findChildren<QRadioButton*>();
    auto green =
        std::find_if(items.begin(), items.end(), [](auto* b) { return b->text() == QStringLiteral("Grøn"); });
    ASSERT_NE(green, items.end());
    QTest::mouseClick(*green, Qt::LeftButton, {}, QPoint(8, (*green)->height() / 2)); // on its indicator
    EXPECT_EQ(session.currentColour(),
              (spine::SpineColour{QStringLiteral("0,128,0"), QStringLiteral("255,255,255"),
                                  QStringLiteral("Grøn")}));

    // Filling again (a second start-up of the table) starts over rather than adding to the list.
    window.FillColours();
    EXPECT_EQ(colourGroup()->items().size(), 3);
    EXPECT_EQ(session.currentColour(), blue);
}

TEST_F(SpineColourTest, NoColoursLeaveTheGroupEmptyWithNothingSelected) {
    window.FillColours();
    EXPECT_TRUE(colourGroup()->items().isEmpty());
    EXPECT_EQ(colourGroup()->itemIndex(), -1);
    EXPECT_EQ(session.currentColour(), spine::SpineColour{});

    // One colour: index 1 does not exist either.
    db.sql(QStringLiteral(
        "INSERT INTO plotfarver (id, navn, grundfarve, skriftfarve) VALUES (1, 'Rød', '1', '2');"));
    // The preselection is fixed on index 1 and does not fall back to index 0, so a single colour
    // is listed but not chosen.
    window.FillColours();
    EXPECT_EQ(colourGroup()->itemIndex(), -1);
    EXPECT_EQ(session.currentColour(), spine::SpineColour{});
}

TEST_F(SpineWindowTest, JobGridShowsEveryJobByIdWithTheColumnsInOrder) {
    // Inserted as 7, 3, 9 so that the order of insertion cannot pass for the order by id.
    db.sql(QStringLiteral(
        "INSERT INTO plotryg (id, faust, antal, rygtekst) VALUES "
        "(7, '22222222', 2, 'Anden'), (3, '11111111', 1, 'Første'), (9, '9788711', 4, 'Tredje');"));
    session.openJobTable();
    QSqlTableModel* jobs = &session.jobs();
    auto* grid = window.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_EQ(jobs->rowCount(), 3);
    const int id = jobs->fieldIndex(QStringLiteral("id"));
    EXPECT_EQ((QList<int>{jobs->index(0, id).data().toInt(), jobs->index(1, id).data().toInt(),
                          jobs->index(2, id).data().toInt()}),
              (QList<int>{3, 7, 9}));

    struct Shown {
        const char* field;
        QString title;
        int width; // 0: any
    };
    // Listed from left to right as the operator sees them; columns missing here must be hidden, as
    // the count of visible ones is compared too.
    const Shown expected[] = {
        {"antal", QStringLiteral("Antal"), 30},        {"faust", QStringLiteral("Faust/ISBN"), 0},
        {"farvenavn", QStringLiteral("Farve"), 47},    {"hojde", QStringLiteral("Højde"), 35},
        {"tykkelse", QStringLiteral("Tykkelse"), 52},  {"skriftstorelse", QStringLiteral("Skrift Str"), 32},
        {"signatur", QStringLiteral("Signatur"), 103}, {"forfatter", QStringLiteral("Forfatter"), 201},
        {"rygtekst", QStringLiteral("Rygtekst"), 280},
    };
    QHeaderView* header = grid->horizontalHeader();
    QList<int> visible;
    // Walks the positions on screen and maps each to its column in the model, because a header may
    // show columns in another order than the table has them.
    for (int visual = 0; visual < header->count(); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            visible << header->logicalIndex(visual);
    ASSERT_EQ(visible.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].field);
        EXPECT_EQ(visible[i], jobs->fieldIndex(QString::fromLatin1(expected[i].field)));
        EXPECT_EQ(jobs->headerData(visible[i], Qt::Horizontal).toString(), expected[i].title);
        if (expected[i].width > 0) {
            EXPECT_EQ(header->sectionSize(visible[i]), expected[i].width);
        }
    }
}

TEST_F(SpineWindowTest, ACellEditedInTheGridIsSavedOnLeavingTheRowWithTheSaveRule) {
    // Job 1 starts with a font size and colour codes that do not fit the values typed below, so
    // the test can tell whether saving replaces them.
    db.sql(QStringLiteral(
        "INSERT INTO plotryg (id, faust, tykkelse, farvenavn, skriftstorelse, rygfarve, skriftfarve) "
        "VALUES (1, '11111111', '12', '', '7', 'a', 'b'), (2, '22222222', '', '', '', '', '');"));
    showJobs();
    // Types over a cell as the operator does. The editor is whatever has the focus after goTo, and
    // selecting all first makes the keys replace the old text instead of adding to it.
    const auto typeInto = [this](int row, const char* field, const QString& text) {
        goTo(row, field);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << field << " opens no editor";
        editor->selectAll();
        QTest::keyClicks(editor, text);
    };
    typeInto(0, "tykkelse", QStringLiteral("20"));
    typeInto(0, "farvenavn", QStringLiteral("Blå"));
    // Nothing is saved while the operator stays on the job.
    EXPECT_EQ(column("tykkelse, skriftstorelse, farvenavn, rygfarve, skriftfarve"),
              QStringLiteral("12\t7\t\ta\tb\n\t\t\t\t\n"));
    // The change of row is what saves job 1; job 2 has no edits and stays empty.
    goTo(1, "tykkelse");
    // Saving fills in the derived columns: thickness 20 turns font size 7 into 19, and the name
    // Blå replaces the codes a and b with 33 and 31.
    EXPECT_EQ(column("tykkelse, skriftstorelse, farvenavn, rygfarve, skriftfarve"),
              QString::fromUtf8("20\t19\tBlå\t33\t31\n\t\t\t\t\n"));
    // The model holds the derived size too, so the grid shows 19 without a refresh.
    EXPECT_EQ(jobs()->index(0, jobs()->fieldIndex(QStringLiteral("skriftstorelse"))).data().toString(),
              QStringLiteral("19"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    // The font size is derived: its cell opens no editor.
    goTo(1, "skriftstorelse");
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
}

// Text typed into the grid that the order database cannot hold is refused with its reason, and the
// stored job stays as it was.
TEST_F(SpineWindowTest, AGridTextTheDatabaseCannotHoldIsRefusedNamingTheField) {
    // One text fails on a character outside the database's character set, the other on its length,
    // 300 against a limit of 255. Each must give a reason that names the field.
    const struct {
        QString typed;
        QString reason;
    } cases[] = {
        {QStringLiteral("Ωmega"),
         QStringLiteral("Feltet rygtekst har tegnet \"Ω\", som databasen ikke kan gemme.")},
        {QString(300, u'x'), QStringLiteral("Feltet rygtekst har 300 tegn; der er kun plads til 255.")},
    };
    db.sql(QStringLiteral("INSERT INTO plotryg (id, faust, rygtekst) VALUES (1, '11111111', 'Havets sang'), "
                          "(2, '22222222', '');"));
    showJobs();
    for (const auto& c : cases) {
        messages.clear();
        goTo(0, "rygtekst");
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(c.typed); // a scanner or the clipboard, not keys: the test keyboard is ASCII
        // Leaving the row tries to save it, which is where the refusal comes from.
        goTo(1, "rygtekst");

        // Exactly one message per attempt: the job's faust number first, then the reason.
        EXPECT_EQ(messages,
                  QStringList{QStringLiteral("Linien med faust 11111111 kan ikke gemmes. ") + c.reason});
        EXPECT_EQ(column("rygtekst"), QStringLiteral("Havets sang\n\n"));
        jobs()->revertAll(); // the operator gives the edit up, else each row change tries it again
    }
}

TEST_F(SpineWindowTest, TheMemosShowAndSaveTheCurrentJobsShelfMarkAndLabelText) {
    // The doubled backslashes reach the server as \r and \n, which it turns into a real CR LF.
    db.sql(QStringLiteral("INSERT INTO plotryg (id, faust, signatur, labeltekst) VALUES "
                          "(1, '11111111', '86', 'Linie 1\\r\\nLinie 2'), (2, '22222222', '', '');"));
    showJobs();
    auto* signatur = control<QPlainTextEdit>("DBMemo1");
    auto* labeltekst = control<QPlainTextEdit>("DBMemo2");
    ASSERT_NE(labeltekst, nullptr);
    EXPECT_EQ(signatur->toPlainText(), QStringLiteral("86"));
    // The memo parts its lines with LF only, so the kind of break that was stored cannot be seen
    // here; the query at the end of the test checks it.
    EXPECT_EQ(labeltekst->toPlainText(), QStringLiteral("Linie 1\nLinie 2"));
    // Visiting the label text changes nothing: its lines keep their CR LF.
    labeltekst->setFocus();

    // The memos follow the current row: job 2 has no shelf mark, so the field empties.
    goTo(1, "faust");
    EXPECT_EQ(signatur->toPlainText(), QString());
    signatur->setFocus();
    QTest::keyClicks(signatur, QStringLiteral("99.4"));
    // Leaving job 2 saves the memo's text to that job, and job 1 keeps its 86.
    goTo(0, "faust");
    EXPECT_EQ(column("signatur"), QStringLiteral("86\n99.4\n"));

    // An edited label text keeps the line break its text used: lone CRs from the title table, CR LF
    // otherwise.
    db.sql(QStringLiteral("UPDATE plotryg SET labeltekst = 'A\rB' WHERE id = 2"));
    // The row was changed with SQL behind the model's back; without a refresh the memo would work
    // on the old text of job 2.
    session.refresh();
    labeltekst->setFocus();
    labeltekst->moveCursor(QTextCursor::End);
    // Return adds a line in the memo. For job 1 it must be stored as CR LF, and for job 2, whose
    // text has a lone CR, as CR.
    QTest::keyClick(labeltekst, Qt::Key_Return);
    QTest::keyClicks(labeltekst, QStringLiteral("C"));
    goTo(1, "faust");
    labeltekst->setFocus();
    labeltekst->moveCursor(QTextCursor::End);
    QTest::keyClick(labeltekst, Qt::Key_Return);
    QTest::keyClicks(labeltekst, QStringLiteral("C"));
    goTo(0, "faust");
    // Breaks are swapped for visible marks, since a raw line break in a value would look like the
    // end of a row in the query output.
    EXPECT_EQ(
        db.sql(QStringLiteral(
            "SELECT REPLACE(REPLACE(labeltekst, '\\r', '<CR>'), '\\n', '<LF>') FROM plotryg ORDER BY id")),
        QStringLiteral("Linie 1<CR><LF>Linie 2<CR><LF>C\nA<CR>B<CR>C\n"));
}

TEST_F(SpineWindowTest, BrugFarvePaaRestenOnTheLastJobColoursOnlyThatJob) {
    db.sql(QStringLiteral("INSERT INTO plotryg (id, faust) VALUES (1, 'a'), (2, 'b'), (3, 'c');"));
    showJobs(); // the current colour is the second one, Blå
    // Starts on the last of three jobs, so the run to the end covers this one alone and the two
    // above stay without a colour.
    goTo(2, "faust");
    click("Button2");
    EXPECT_EQ(column("farvenavn, rygfarve, skriftfarve"), QString::fromUtf8("\t\t\n\t\t\nBlå\t33\t31\n"));

    // From the first job it colours every job; "<- Brug farve" colours one and moves to the next.
    db.sql(QStringLiteral("UPDATE plotryg SET farvenavn = '', rygfarve = '', skriftfarve = ''"));
    // The columns were emptied with SQL, so the model is read again; afterwards the first job is
    // current, and that is the one Button1 colours.
    session.refresh();
    click("Button1");
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    EXPECT_EQ(column("farvenavn"), QString::fromUtf8("Blå\n\n\n"));
    // Button2 starts from row 1, where Button1 left the grid, and goes on to the end: rows 1 and 2
    // gain the colour, row 0 keeps the one it has, and the last row ends up current.
    click("Button2");
    EXPECT_EQ(column("farvenavn"), QString::fromUtf8("Blå\nBlå\nBlå\n"));
    EXPECT_EQ(grid()->currentIndex().row(), 2);
}

TEST_F(SpineWindowTest, DanLabeltekstBuildsTheCurrentJobsLabelTextAndHandsBackTheKeyField) {
    db.sql(QString::fromUtf8("INSERT INTO plotryg (id, faust, forfatter, rygtekst) VALUES "
                             "(1, 'a', '', 'Anna Marie Holm: Havets bog'), (2, 'b', 'Holm, Ib', 'Krig');"));
    showJobs();
    goTo(0, "rygtekst");
    click("Button3");
    goTo(1, "rygtekst");
    click("Button3");
    // Without an author the spine text is split at its colon and the surname goes first. With an
    // author the spine text is the title as it stands, and the label text ends with a line break.
    EXPECT_EQ(
        db.sql(QStringLiteral(
            "SELECT REPLACE(REPLACE(labeltekst, '\\r', '<CR>'), '\\n', '<LF>') FROM plotryg ORDER BY id")),
        QStringLiteral("Holm, Anna Marie<CR><LF>Havets bog\nHolm, Ib<CR><LF>Krig<CR><LF>\n"));
    // The focus returns to the number field, so the operator can scan the next item without a
    // click.
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>("eFaust"));
}

TEST_F(SpineWindowTest, TilfoejWithAWorkNoteNumberAddsItsFirstItemWithTheNotesQuantity) {
    showJobs();
    // The series is set on the session and not typed; it must turn up in the serie column of the
    // new job.
    session.setSeries(QStringLiteral("SO-104240"));
    window.focusKeyField();
    QTest::keyClicks(control<QLineEdit>("eFaust"), QStringLiteral("104512"));
    // Return in the number field does the same as the add button.
    QTest::keyClick(control<QLineEdit>("eFaust"), Qt::Key_Return);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // The typed number 104512 was a work note: the field now holds the number of its first item,
    // and the quantity field holds the note's 3.
    EXPECT_EQ(control<QLineEdit>("eFaust")->text(), QStringLiteral("29045678"));
    EXPECT_EQ(control<QLineEdit>("eAntal")->text(), QStringLiteral("3"));
    EXPECT_EQ(column("faust, serie, antal, hojde"), QStringLiteral("29045678\tSO-104240\t3\t240\n"));
    // A height came from the ERP: the key field is ready for the next scan.
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>("eFaust"));
    EXPECT_EQ(grid()->currentIndex().row(), 0);
    EXPECT_TRUE(control<QPushButton>("bAddRyg")->isEnabled());

    // No height: the operator types it next, in the new job's "Højde" cell.
    control<QLineEdit>("eFaust")->setText(QStringLiteral("29012345"));
    // A quantity that is not a number counts as one copy: "to" is stored as 1.
    control<QLineEdit>("eAntal")->setText(QStringLiteral("to"));
    click("bAddRyg");
    EXPECT_EQ(column("faust, antal, hojde"), QStringLiteral("29045678\t3\t240\n29012345\t1\t\n"));
    // The new job is row 1 and its height is empty, so that cell becomes current instead of the
    // focus going back to the number field.
    EXPECT_EQ(grid()->currentIndex(), jobs()->index(1, jobs()->fieldIndex(QStringLiteral("hojde"))));
}

TEST_F(SpineWindowTest, TilfoejWithoutTheErpShowsTheErrorSavesNothingAndIsReadyAgain) {
    erp::ErpSettings unreachable;
    // NoCreat=1 keeps the SQLite driver from making an empty database when the file is missing, so
    // connecting fails.
    unreachable.connectionString =
        QStringLiteral("DRIVER=SQLite3;Database=/nonexistent/erp.sqlite;NoCreat=1");
    // A second session and window on the same order database, different only in the ERP settings;
    // that is why the count on db below would show any job it saved.
    spine::SpineJobsSession cutOffJobs(dm, unreachable, reports, printed, clock);
    spine::TfAutoRyg cutOff(cutOffJobs);
    cutOff.setDialogs({[this](const QString& text) { messages << text; }, {}});
    cutOffJobs.openJobTable();
    cutOff.findChild<QLineEdit*>(QStringLiteral("eFaust"))->setText(QStringLiteral("29045678"));
    cutOff.findChild<QPushButton*>(QStringLiteral("bAddRyg"))->click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(db.sql(QStringLiteral("SELECT COUNT(*) FROM plotryg")), QStringLiteral("0\n"));
    // The button must be usable again after the error, or the operator could not try once more.
    EXPECT_TRUE(cutOff.findChild<QPushButton*>(QStringLiteral("bAddRyg"))->isEnabled());
}

TEST_F(SpineWindowTest, PrintPlotWithOnlySletEfterEmptiesTheTable) {
    db.sql(QStringLiteral("INSERT INTO plotryg (faust, antal) VALUES ('29045678', 2), ('29012345', 1);"));
    showJobs();
    // With plotting and printing both off the run has no output, yet the jobs are still deleted at
    // the end.
    control<QCheckBox>("cbPlot")->setChecked(false);
    control<QCheckBox>("cbPrint")->setChecked(false);
    control<QCheckBox>("cbSletEfter")->setChecked(true);
    click("bPlot");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(db.sql(QStringLiteral("SELECT COUNT(*) FROM plotryg")), QStringLiteral("0\n"));
    EXPECT_TRUE(printed.printed.empty());
    EXPECT_TRUE(control<QPushButton>("bPlot")->isEnabled());
}

// More jobs than the grid reads at once: the run goes through all of them and ends on the last.
TEST_F(SpineWindowTest, PrintPlotEndsWithTheLastJobCurrent) {
    // seq_1_to_300 is a sequence table of MariaDB that yields the numbers 1 to 300, here padded to
    // eight digits as in 00000001.
    db.sql(QStringLiteral("INSERT INTO plotryg (faust) SELECT LPAD(seq, 8, '0') FROM seq_1_to_300;"));
    showJobs();
    control<QCheckBox>("cbPlot")->setChecked(false);
    control<QCheckBox>("cbPrint")->setChecked(false);
    click("bPlot");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    QSqlTableModel* jobs = &session.jobs();
    const int row = grid()->currentIndex().row();
    // Rows count from 0, so the last of 300 jobs is row 299.
    EXPECT_EQ(row, 299);
    // The id is compared as well, so that row 299 is known to hold the newest job; the query's
    // answer ends with a line break, hence the one added here.
    EXPECT_EQ(jobs->index(row, jobs->fieldIndex(QStringLiteral("id"))).data().toString() + u'\n',
              db.sql(QStringLiteral("SELECT MAX(id) FROM plotryg")));
}

TEST_F(SpineWindowTest, PrintPlotStopsAtTheFirstFaultyJobAndMakesItCurrent) {
    // Job a is complete, job b lacks only its height, so the run gets past the first job and stops
    // at the second.
    db.sql(QStringLiteral(
        "INSERT INTO plotryg (faust, tykkelse, hojde, skriftfarve, skriftstorelse, rygfarve, rygtekst) "
        "VALUES "
        "('a', '20', '240', '01', '19', '03', 'Tekst'), ('b', '20', '', '01', '19', '03', 'Tekst');"));
    showJobs();
    control<QCheckBox>("cbSletEfter")->setChecked(true);
    click("bPlot");
    EXPECT_EQ(messages, QStringList{spine::texts::faultyJob});
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    // Deleting afterwards was ticked, but a run that stops keeps every job, the good one before
    // the fault included.
    EXPECT_EQ(db.sql(QStringLiteral("SELECT COUNT(*) FROM plotryg")), QStringLiteral("2\n"));
    EXPECT_TRUE(control<QPushButton>("bPlot")->isEnabled());
}

TEST_F(SpineWindowTest, CtrlDeleteInTheGridDeletesTheCurrentJobWhenTheOperatorSaysYes) {
    db.sql(QStringLiteral("INSERT INTO plotryg (id, faust) VALUES (1, 'a'), (2, 'b');"));
    showJobs();
    goTo(1, "antal");
    // The grid itself takes the focus, so that Ctrl+Delete does not go to a cell's editor, where
    // it would delete text.
    grid()->setFocus();
    answerYes = false;
    QTest::keyClick(grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(column("faust"), QStringLiteral("a\nb\n"));
    answerYes = true;
    QTest::keyClick(grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(column("faust"), QStringLiteral("a\n"));
    // The question comes with each key press, so the earlier No was not remembered.
    EXPECT_EQ(questions.size(), 2);
    // The row is gone from the grid's model too and not only from the database.
    EXPECT_EQ(jobs()->rowCount(), 1);
}

TEST_F(SpineWindowTest, TheCounterShowsTheSpineTextsLengthWithTheAuthor) {
    db.sql(QStringLiteral(
        "INSERT INTO plotryg (faust, forfatter, rygtekst) VALUES ('a', 'Holm', 'Havets bog');"));
    showJobs();
    auto* counter = control<QLabel>("Label1");
    // Until the window is ready for scanning, the label still shows its caption.
    EXPECT_EQ(counter->text(), QString::fromUtf8("Serie/følgeseddel"));
    window.showReadyForScan();
    // 4 for Holm, 1 for the blank and 10 for Havets bog make 15. The counter is not up to date at
    // once, so the check is repeated for up to two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(counter->text(), QStringLiteral("15 tegn"), 2000);
    session.refresh();
    // With no current job the counter goes blank and does not show a count of zero.
    grid()->setCurrentIndex({});
    QTRY_COMPARE_WITH_TIMEOUT(counter->text(), QString(), 2000);
}

} // namespace
