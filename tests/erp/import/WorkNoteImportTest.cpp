/*
 * Runs work note imports through WorkNoteImportRig and checks what they leave behind: rows in
 * eksemplar, progress lines at the station, messages to the operator and printed labels. Every
 * import starts from a rig built in the test, and some tests first change the database to set up
 * their case. Copies 500 and 501 belong to no imported work note, so their rows are compared
 * before and after to show that an import keeps to its own copies.
 */
#include "TextHelpers.h"
#include "WorkNoteImportRig.h"

#include <gtest/gtest.h>

namespace {

const QString noLabels = QStringLiteral("Ingen labels defineret for denne arbejdsseddel");
const QString noNumber = QStringLiteral("Kan ikke tildele materialenummer. Måske ikke flere ledige numre ?");

// The first number of the shared series in work-note-customers.sql.
QString firstSharedNumber() {
    // The check digit is computed from the nine digits before it and appended to them.
    return QStringLiteral("100000000") + MaterialCheckDigit(QStringLiteral("100000000"));
}

// The two rows as tab-separated text. Only these four columns are compared.
QString untouchedCopies(const WorkNoteImportRig& rig) {
    return rig.db.sql(
        QStringLiteral("SELECT id, ordrenr, materialenr, filial FROM eksemplar WHERE id IN (500, 501)"));
}

// AS20417: customer 1002 (two branch rows), 3001 without a label type, 2008 with an empty bar code.
TEST(WorkNoteImportTest, CreatesAndLabelsTheCopiesOfCustomersWithALabelType) {
    WorkNoteImportRig rig;
    const QString before = untouchedCopies(rig);
    // The spaces around the number are trimmed before it is used: the rows are found under AS20417
    // without them.
    rig.importWorkNote(QStringLiteral("  AS20417  "));

    // Only copy 3 needs a number, because its bar code is empty. Copy 1 keeps the one it came
    // with, so the series is drawn on once.
    const QString number = firstSharedNumber();
    EXPECT_EQ(
        rig.copyRows(QStringLiteral("ordrenr = 'AS20417'")),
        QStringLiteral(
            "AS20417\t1\tEX-0045104\t3965120032\tNORD\tBØRN\tSKØN\t\t29067890\t1002\tGåsebæk Syd\t1\t\t1\n"
            "AS20417\t3\tEX-0045106\t%1\tHØJB\tSKOLE\tFAG\tNATUR\t29078901\t2008\tHøjbjerg Skole\t1\t\t1\n")
            .arg(number));
    // The whole sequence is compared, order included. Customer 3001 gets a Hit line but neither
    // "Labeltype fundet" nor a print line, which shows where the import leaves that copy.
    EXPECT_EQ(rig.station.progress,
              QStringList({QStringLiteral("Søger i Navision...."), rig.erp.statements().workNoteCopies(),
                           QStringLiteral("Svar fra Nav"), QStringLiteral("3 poster funder"),
                           QStringLiteral("Hit: 1 Kunde: 1002"), QStringLiteral("Labeltype fundet"),
                           QStringLiteral("Udskriver eksemplar nr: 1  Materiale: 3965120032   Kunde: 1002"),
                           QStringLiteral("Hit: 2 Kunde: 3001"), QStringLiteral("Hit: 3 Kunde: 2008"),
                           QStringLiteral("Labeltype fundet"),
                           QStringLiteral("Udskriver eksemplar nr: 3  Materiale: ") + number +
                               QStringLiteral("   Kunde: 2008"),
                           QStringLiteral("Lukker Nav forespørgsel."), QStringLiteral("Færdig.")}));
    const QStringList labels = rig.printedLabels();
    // The test stops here on a wrong count, since the lines below index both labels.
    ASSERT_EQ(labels.size(), 2);
    // A label's text begins with its branch and ends with the material number after the last bar.
    EXPECT_TRUE(labels[0].startsWith(u"NORD") && labels[0].endsWith(u"|3965120032"))
        << labels[0].toStdString();
    EXPECT_TRUE(labels[1].startsWith(u"HØJB") && labels[1].endsWith(u'|' + number))
        << labels[1].toStdString();
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
    EXPECT_EQ(untouchedCopies(rig), before);
}

TEST(WorkNoteImportTest, ImportingAgainReplacesTheWorkNotesCopies) {
    WorkNoteImportRig rig;
    rig.db.sql(QStringLiteral("INSERT INTO eksemplar (ordrenr, ordrelinie, materialenr, klargjort) "
                              "VALUES ('AS20417', 7, '3965100000', NOW())"));
    rig.importWorkNote(QStringLiteral("AS20417"));
    rig.importWorkNote(QStringLiteral("AS20417"));

    EXPECT_EQ(
        rig.db.sql(QStringLiteral("SELECT ordrelinie FROM eksemplar WHERE ordrenr = 'AS20417' ORDER BY id")),
        QStringLiteral("1\n3\n"));
    // Two imports with two labels each: rows that are replaced are printed again.
    EXPECT_EQ(rig.printed.printed.size(), 4u);
    EXPECT_EQ(rig.db.sql(QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE id IN (500, 501)")),
              QStringLiteral("2\n"));
}

TEST(WorkNoteImportTest, AWorkNoteWithoutCopiesToPrepareDeletesNothing) {
    for (const char* workNote : {"77777", "10460", ""}) { // unknown; standing orders only; empty scan
        WorkNoteImportRig rig;
        // Copy 500 is given the very number that is scanned, so a delete by work note would hit
        // it. Its survival shows that nothing is deleted when no copy is found.
        rig.db.sql(QStringLiteral("UPDATE eksemplar SET ordrenr = '%1' WHERE id = 500")
                       .arg(QString::fromUtf8(workNote)));
        // Read after the update, which itself changes ordrenr.
        const QString before = untouchedCopies(rig);
        rig.importWorkNote(QString::fromUtf8(workNote));

        // Entries 0 to 2 are the search, the statement and the answer, so the count is entry 3.
        // After it come just the closing lines, without any Hit.
        EXPECT_EQ(rig.station.progress.value(3), QStringLiteral("0 poster funder")) << workNote;
        EXPECT_EQ(rig.station.progress.mid(4),
                  QStringList({QStringLiteral("Lukker Nav forespørgsel."), QStringLiteral("Færdig.")}))
            << workNote;
        EXPECT_EQ(rig.op.messages, QStringList{noLabels}) << workNote;
        EXPECT_EQ(untouchedCopies(rig), before) << workNote;
        EXPECT_TRUE(rig.printed.printed.empty()) << workNote;
    }
}

// With the shared series used up, each copy is created without a number and labelled as itself,
// never as another copy that has no number either.
TEST(WorkNoteImportTest, CopiesWithoutANumberAreEachLabelledOnce) {
    WorkNoteImportRig rig({QStringLiteral("numberless-work-note.sql")});
    // A next number equal to the end of the series counts as used up.
    rig.db.sql(QStringLiteral("UPDATE sekvensnr SET naeste = slut"));
    rig.importWorkNote(QStringLiteral("20999"));

    // Both rows have an empty materialenr, so a lookup by number would fit either one. The
    // branches FØRSTE and ANDEN tell them apart, here and on the labels.
    EXPECT_EQ(rig.db.sql(QStringLiteral("SELECT ordrelinie, copynr, materialenr, filial FROM eksemplar "
                                        "WHERE ordrenr = '20999' ORDER BY id")),
              QStringLiteral("1\tEX-N1\t\tFØRSTE\n2\tEX-N2\t\tANDEN\n"));
    const QStringList labels = rig.printedLabels();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(labels[0].startsWith(u"FØRSTE") && labels[0].endsWith(u'|')) << labels[0].toStdString();
    EXPECT_TRUE(labels[1].startsWith(u"ANDEN") && labels[1].endsWith(u'|')) << labels[1].toStdString();
    // The operator is told once for each copy, not once for the work note.
    EXPECT_EQ(rig.op.messages, QStringList({noNumber, noNumber}));
    // Entry 6 follows the four opening lines, the Hit and "Labeltype fundet". The missing number
    // leaves nothing but spaces before Kunde.
    EXPECT_EQ(rig.station.progress.value(6),
              QStringLiteral("Udskriver eksemplar nr: 1  Materiale:    Kunde: 1001"));
}

TEST(WorkNoteImportTest, QuotesAndSemicolonsInValuesChangeNoStatement) {
    WorkNoteImportRig rig({QStringLiteral("quoted-work-note.sql")});
    const QString before = untouchedCopies(rig);
    // Only the outer spaces are trimmed. The quotes and the semicolon belong to the number and
    // must be stored character for character, like those in the customer number and branch name.
    rig.importWorkNote(QStringLiteral(" 1'; \"2 "));

    EXPECT_EQ(
        rig.copyRows(QStringLiteral("copynr = 'EX-Q1'")),
        QStringLiteral(
            "1'; \"2\t1\tEX-Q1\t3965129999\tCITAT\t\t\t\t29045678\tK'1;--\tCitat; \"filial\"\t1\t\t1\n"));
    EXPECT_EQ(rig.printed.printed.size(), 1u);
    EXPECT_TRUE(rig.op.messages.isEmpty()) << rig.op.messages.join(u'\n').toStdString();
    EXPECT_EQ(untouchedCopies(rig), before);
    // A value that ended its SQL string early could run as a statement of its own. The full
    // customer table is a sign that none did.
    EXPECT_EQ(rig.db.sql(QStringLiteral("SELECT COUNT(*) FROM kunder")), QStringLiteral("5\n"));
}

} // namespace
