#include "QStringPrinting.h"
#include "SilentErp.h"
#include "WorkNoteImportRig.h"
#include "data/MaterialNumber.h"
#include "data/OperatorTexts.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StationError.h"
#include "station/OperatorTexts.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

const QString noLabels = station::texts::noLabelsForWorkNote;
const QString noNumber = data::texts::numbersUsedUp;

// The first number of the shared series in work-note-customers.sql.
QString firstSharedNumber() {
    return QStringLiteral("100000000") + data::MaterialCheckDigit(QStringLiteral("100000000"));
}

QString untouchedCopies(const WorkNoteImportRig& rig) {
    return rig.db.sql(
        QStringLiteral("SELECT id, ordrenr, materialenr, filial FROM eksemplar WHERE id IN (500, 501)"));
}

// AS20417: customer 1002 (two branch rows), 3001 without a label type, 2008 with an empty bar code.
TEST(WorkNoteImportTest, CreatesAndLabelsTheCopiesOfCustomersWithALabelType) {
    WorkNoteImportRig rig;
    const QString before = untouchedCopies(rig);
    rig.importWorkNote(QStringLiteral("  AS20417  "));

    const QString number = firstSharedNumber();
    EXPECT_EQ(
        rig.copyRows(QStringLiteral("ordrenr = 'AS20417'")),
        QStringLiteral(
            "AS20417\t1\tEX-0045104\t3965120032\tNORD\tBØRN\tSKØN\t\t29067890\t1002\tGåsebæk Syd\t1\t\t1\n"
            "AS20417\t3\tEX-0045106\t%1\tHØJB\tSKOLE\tFAG\tNATUR\t29078901\t2008\tHøjbjerg Skole\t1\t\t1\n")
            .arg(number));
    EXPECT_EQ(rig.station.progress,
              QStringList({station::texts::searchingErp, rig.erp.statements().workNoteCopies(),
                           station::texts::erpAnswered, QStringLiteral("3 poster funder"),
                           QStringLiteral("Hit: 1 Kunde: 1002"), station::texts::labelTypeFound,
                           QStringLiteral("Hit: 2 Kunde: 3001"), QStringLiteral("Hit: 3 Kunde: 2008"),
                           station::texts::labelTypeFound,
                           QStringLiteral("Udskriver eksemplar nr: 1  Materiale: 3965120032   Kunde: 1002"),
                           QStringLiteral("Udskriver eksemplar nr: 3  Materiale: ") + number +
                               QStringLiteral("   Kunde: 2008"),
                           station::texts::closingErpQuery, station::texts::workNoteDone}));
    const QStringList labels = rig.printedLabels();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(labels[0].startsWith(u"NORD") && labels[0].endsWith(u"|3965120032"))
        << labels[0].toStdString();
    EXPECT_TRUE(labels[1].startsWith(u"HØJB") && labels[1].endsWith(u'|' + number))
        << labels[1].toStdString();
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
    EXPECT_EQ(untouchedCopies(rig), before);
}

TEST(WorkNoteImportTest, ImportingAgainReplacesTheWorkNotesCopiesAndACopyKeepsItsNumber) {
    WorkNoteImportRig rig;
    rig.db.sql(QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, materialenr, klargjort) "
                              "VALUES ('AS20417', 7, '3965100000', NOW())"));
    rig.importWorkNote(QStringLiteral("AS20417"));
    rig.importWorkNote(QStringLiteral("AS20417"));

    // The copy without an ERP bar code is found again by its ERP copy number and keeps the number
    // its first label carries; the series moved once.
    EXPECT_EQ(
        rig.db.sql(QStringLiteral(
            "SELECT ordrelinie, copynr, materialenr FROM eksemplar WHERE ordrenr = 'AS20417' ORDER BY id")),
        QStringLiteral("1\tEX-0045104\t3965120032\n3\tEX-0045106\t%1\n").arg(firstSharedNumber()));
    EXPECT_EQ(rig.db.sql(QStringLiteral("SELECT naeste FROM sekvensnr WHERE name = ''")),
              QStringLiteral("100000001\n"));
    EXPECT_EQ(rig.printedLabels().mid(2), rig.printedLabels().mid(0, 2));
    EXPECT_EQ(rig.printed.printed.size(), 4u);
    EXPECT_EQ(rig.db.sql(QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE id IN (500, 501)")),
              QStringLiteral("2\n"));
}

// The ERP repeats a copy number on two lines without a bar code, and has a line without a copy number:
// each copy gets a number of its own, and keeps it when the work note is imported again.
TEST(WorkNoteImportTest, CopiesTheErpNamesAlikeGetANumberEachAndKeepItWhenImportedAgain) {
    WorkNoteImportRig rig({QStringLiteral("repeated-work-note.sql")});
    rig.importWorkNote(QStringLiteral("20777"));
    const QString rows = QStringLiteral("SELECT ordrelinie, copynr, materialenr, filial FROM eksemplar "
                                        "WHERE ordrenr = '20777' ORDER BY id");
    const QString first = rig.db.sql(rows);
    rig.importWorkNote(QStringLiteral("20777"));

    QStringList numbers;
    for (const char* next : {"100000000", "100000001", "100000002"})
        numbers << QString::fromLatin1(next) + data::MaterialCheckDigit(QString::fromLatin1(next));
    EXPECT_EQ(first, QStringLiteral("1\tEX-R1\t%1\tFØRSTE\n2\tEX-R1\t%2\tFØRSTE\n3\t\t%3\tUDEN NR\n")
                         .arg(numbers[0], numbers[1], numbers[2]));
    EXPECT_EQ(rig.db.sql(rows), first);
    EXPECT_EQ(rig.db.sql(QStringLiteral("SELECT naeste FROM sekvensnr WHERE name = ''")),
              QStringLiteral("100000003\n"));
    ASSERT_EQ(rig.printed.printed.size(), 6u);
    EXPECT_EQ(rig.printedLabels().mid(3), rig.printedLabels().mid(0, 3));
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
}

// An error before the rows are stored changes nothing: not the earlier import, not the series.
TEST(WorkNoteImportTest, AnErrorAtTheSecondRowLeavesTheEarlierImportAsItWas) {
    struct FailureCase {
        const char* what;
        QStringList erpFixtures;
        QString workNote;
        QString erpSetup;
        QString orderDatabaseSetup;
        QString expectedError;
        bool lineRefused = true; // the station refuses a line, rather than the server a statement
    };
    const FailureCase cases[] = {
        {"Greek letters from the ERP",
         {QStringLiteral("greek-work-note.sql")},
         QStringLiteral("20888"),
         {},
         {},
         QStringLiteral(
             "Arbejdsseddel 20888 kan ikke indlæses. Række 2: Feltet materialenr har tegnet \"α\", "
             "som databasen ikke kan gemme.")},
        {"a text longer than its column",
         {},
         QStringLiteral("AS20417"),
         QStringLiteral("UPDATE \"QX PROD$QX Copy Detail Line\" SET \"Collection Code 10\" = "
                        "'%1' WHERE \"Material No_\" = 'EX-0045106'")
             .arg(QString(60, u'x')),
         {},
         QStringLiteral("Arbejdsseddel AS20417 kan ikke indlæses. Række 3: Feltet filial har 60 tegn; "
                        "der er kun plads til 50.")},
        {"the server refusing the second insert",
         {},
         QStringLiteral("AS20417"),
         {},
         QStringLiteral("CREATE TRIGGER second_refused BEFORE INSERT ON eksemplar FOR EACH ROW "
                        "IF NEW.ordrelinie = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'anden raekke "
                        "afvist'; END IF"),
         QStringLiteral("anden raekke afvist"),
         false},
        {"one bar code on two lines",
         {QStringLiteral("repeated-work-note.sql")},
         QStringLiteral("20778"),
         {},
         {},
         station::texts::workNoteRowRefused.arg(
             QStringLiteral("20778"), QStringLiteral("2"),
             station::texts::barCodeRepeated.arg(QStringLiteral("3965127777"), QStringLiteral("1")))},
    };
    for (const FailureCase& c : cases) {
        WorkNoteImportRig rig(c.erpFixtures);
        rig.db.sql(QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr) VALUES "
                                  "('%1', 1, 'EX-OLD1', '3965100001'), ('%1', 2, 'EX-OLD2', '3965100002')")
                       .arg(c.workNote));
        if (!c.erpSetup.isEmpty())
            rig.erpDemo.sql(c.erpSetup);
        if (!c.orderDatabaseSetup.isEmpty())
            rig.db.sql(QStringLiteral("DELIMITER //\n") + c.orderDatabaseSetup + QStringLiteral(" //\n"));
        const QString before = rig.copyRows(QStringLiteral("1"));
        try {
            rig.importWorkNote(c.workNote);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const data::StationError& e) {
            EXPECT_TRUE(e.text().contains(c.expectedError)) << c.what << ": " << e.text().toStdString();
        }
        EXPECT_EQ(rig.copyRows(QStringLiteral("1")), before) << c.what;
        EXPECT_TRUE(rig.printed.printed.empty()) << c.what;
        if (c.lineRefused) {
            EXPECT_EQ(rig.station.progress.last(), station::texts::nothingChanged) << c.what;
        }
    }
}

// Another session holds a copy row of the work note (BEGIN; SELECT ... FOR UPDATE). The import ends in
// the station's own words once its lock wait is over, before the read time-out could take the wait
// for a lost connection, and changes nothing: not the rows, not the series, no label.
TEST(WorkNoteImportTest, ACopyRowLockedElsewhereEndsTheImportInTheStationsWordsAndChangesNothing) {
    WorkNoteImportRig rig;
    rig.importWorkNote(QStringLiteral("AS20417"));
    const QString before = rig.unchangedByAFailure();
    const size_t labelsBefore = rig.printed.printed.size();

    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("row-holder"));
    data::openOrderDatabase(holder, rig.db.settings());
    QSqlQuery hold(holder);
    ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN")));
    ASSERT_TRUE(hold.exec(QStringLiteral("SELECT id FROM eksemplar WHERE ordrenr = 'AS20417' ORDER BY id "
                                         "DESC LIMIT 1 FOR UPDATE")));
    QElapsedTimer waited;
    waited.start();
    try {
        rig.importWorkNote(QStringLiteral("AS20417"));
        ADD_FAILURE() << "the import went on through a row another session holds";
    } catch (const data::StationError& error) {
        EXPECT_EQ(error.text(), station::texts::workNoteCopiesHeldElsewhere.arg(QStringLiteral("AS20417")));
    }
    RecordProperty("millisecondsUntilTheMessage", static_cast<int>(waited.elapsed()));
    hold.exec(QStringLiteral("ROLLBACK"));
    hold = QSqlQuery();
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("row-holder"));

    EXPECT_EQ(rig.unchangedByAFailure(), before);
    // The station's own connection is not lost: the next import goes through.
    rig.importWorkNote(QStringLiteral("AS20417"));
    EXPECT_EQ(rig.printed.printed.size(), 2 * labelsBefore);
}

// An ERP that takes the connection and never answers: the import ends with the message naming the
// ERP server after its time-outs, and the earlier import stays as it was. The next import, on the ERP
// that answers, goes through.
TEST(WorkNoteImportTest, AnErpThatNeverAnswersEndsTheImportNamingItAndChangesNothing) {
    WorkNoteImportRig rig;
    rig.importWorkNote(QStringLiteral("AS20417"));
    const QString before = rig.unchangedByAFailure();
    const size_t labelsBefore = rig.printed.printed.size();

    SilentErp silent;
    erp::ErpConnection silentConnection(silent.settings());
    erp::ErpQueries silentQueries(silentConnection);
    station::WorkNoteImport import(rig.dm, silentQueries, rig.engine, rig.op, rig.station);
    QElapsedTimer waited;
    waited.start();
    try {
        import.importWorkNote(QStringLiteral("AS20417"), false);
        ADD_FAILURE() << "a silent ERP answered";
    } catch (const data::DatabaseError& error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("127.0.0.1:%1").arg(silent.port())))
            << error.text().toStdString();
    }
    RecordProperty("millisecondsUntilTheMessage", static_cast<int>(waited.elapsed()));

    EXPECT_EQ(rig.unchangedByAFailure(), before);
    rig.importWorkNote(QStringLiteral("AS20417"));
    EXPECT_EQ(rig.printed.printed.size(), 2 * labelsBefore);
}

TEST(WorkNoteImportTest, AWorkNoteWithoutCopiesToPrepareDeletesNothing) {
    for (const char* workNote : {"77777", "10460", ""}) { // unknown; standing orders only; empty scan
        WorkNoteImportRig rig;
        rig.db.sql(QStringLiteral("UPDATE eksemplar SET ordrenr = '%1' WHERE id = 500")
                       .arg(QString::fromUtf8(workNote)));
        const QString before = untouchedCopies(rig);
        rig.importWorkNote(QString::fromUtf8(workNote));

        EXPECT_EQ(rig.station.progress.value(3), QStringLiteral("0 poster funder")) << workNote;
        EXPECT_EQ(rig.station.progress.mid(4),
                  QStringList({station::texts::closingErpQuery, station::texts::workNoteDone}))
            << workNote;
        EXPECT_EQ(rig.op.messages, QStringList{noLabels}) << workNote;
        EXPECT_EQ(untouchedCopies(rig), before) << workNote;
        EXPECT_TRUE(rig.printed.printed.empty()) << workNote;
    }
}

// No label without a number: with the shared series used up, the work note is not imported at all.
TEST(WorkNoteImportTest, WithoutNumbersForItsCopiesTheWorkNoteIsLeftAsItWas) {
    WorkNoteImportRig rig({QStringLiteral("numberless-work-note.sql")});
    rig.db.sql(QStringLiteral("UPDATE sekvensnr SET naeste = slut"));
    rig.db.sql(QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, copynr, materialenr) "
                              "VALUES ('20999', 1, 'EX-N1', '')"));
    const QString before = rig.copyRows(QStringLiteral("1"));
    rig.importWorkNote(QStringLiteral("20999"));

    EXPECT_EQ(rig.copyRows(QStringLiteral("1")), before);
    EXPECT_TRUE(rig.printed.printed.empty());
    EXPECT_EQ(rig.op.messages, QStringList{noNumber});
    EXPECT_EQ(rig.station.progress.mid(4),
              QStringList({QStringLiteral("Hit: 1 Kunde: 1001"), station::texts::labelTypeFound,
                           QStringLiteral("Hit: 2 Kunde: 1001"), station::texts::labelTypeFound,
                           station::texts::nothingChanged, station::texts::closingErpQuery,
                           station::texts::workNoteDone}));
}

TEST(WorkNoteImportTest, QuotesAndSemicolonsInValuesChangeNoStatement) {
    WorkNoteImportRig rig({QStringLiteral("quoted-work-note.sql")});
    const QString before = untouchedCopies(rig);
    rig.importWorkNote(QStringLiteral(" 1'; \"2 "));

    EXPECT_EQ(
        rig.copyRows(QStringLiteral("copynr = 'EX-Q1'")),
        QStringLiteral(
            "1'; \"2\t1\tEX-Q1\t3965129999\tCITAT\t\t\t\t29045678\tK'1;--\tCitat; \"filial\"\t1\t\t1\n"));
    EXPECT_EQ(rig.printed.printed.size(), 1u);
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
    EXPECT_EQ(untouchedCopies(rig), before);
    EXPECT_EQ(rig.db.sql(QStringLiteral("SELECT COUNT(*) FROM kunder")), QStringLiteral("5\n"));
}

} // namespace

// A work note longer than one INSERT takes, on a server that hands out every third id from an offset of
// its own, as a node of a cluster does: each copy gets back the id of its own row, in the ERP's order.
TEST(WorkNoteImportTest, ALongWorkNoteGivesEachCopyItsOwnIdWhereTheServerHandsOutIdsInSteps) {
    WorkNoteImportRig rig;
    const QSqlDatabase db = rig.dm.connection();
    ASSERT_TRUE(QSqlQuery(db).exec(
        QStringLiteral("SET SESSION auto_increment_increment = 3, auto_increment_offset = 2")));
    QList<station::WorkNoteCopy> copies;
    QStringList expected;
    for (int position = 1; position <= 250; ++position) {
        const QString number = QStringLiteral("39651%1").arg(position, 5, 10, QLatin1Char('0'));
        copies.append(
            {QStringLiteral("WN250"),
             position,
             {QStringLiteral("1002"), QStringLiteral("EX-%1").arg(position), number, QStringLiteral("NORD"),
              QStringLiteral("BØRN"), QStringLiteral("SKØN"), QString(), QStringLiteral("29067890")},
             number,
             QStringLiteral("Gåsebæk Syd"),
             QStringLiteral("1")});
    }
    station::WorkNoteCopyTable table(db);
    const QStringList ids = table.replaceWorkNote(QStringLiteral("WN250"), copies);

    ASSERT_EQ(ids.size(), copies.size());
    for (qsizetype i = 0; i < ids.size(); ++i)
        expected << ids[i] + u'\t' + QString::number(i + 1) + u'\t' + copies[i].materialNumber;
    EXPECT_EQ(
        rig.db.sql(QStringLiteral(
            "SELECT id, ordrelinie, materialenr FROM eksemplar WHERE ordrenr = 'WN250' ORDER BY ordrelinie")),
        expected.join(u'\n') + u'\n');
    EXPECT_EQ(ids[1].toInt() - ids[0].toInt(), 3);
}
