/*
 * Runs Print/Plot over rows of plotryg and compares the returned result with the plotter folder,
 * the captured labels and the stored columns. Each test builds a SpineOutputRig, empty or from SQL
 * scripts, prepares rows through rig.db or the model, calls rig.run with a set of options and
 * reads back what came out. A refused run has to leave no new plotter file and no label. faultyRow
 * counts rows of the model from 0, while rig.stored goes by the id column, so the two differ even
 * for the same job.
 */
#include "SpineOutputRig.h"
#include "spine/OperatorTexts.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace etiketpost;

// "Print/Plot" over the job table: the placeholder shelf mark, the check of every job before anything
// goes out, and the saves through the window's model.

namespace {

// With both outputs on, a fault that concerns the plotter alone holds back the labels as well.
const spine::SpinePrintPlotOptions plotAndPrint{.sendToPlotter = true, .printLabels = true};
// Without the plotter, empty fields and a ";" pass, but the bound on antal still applies.
const spine::SpinePrintPlotOptions printOnly{.sendToPlotter = false, .printLabels = true};

TEST(PrintPlot, StopsAtTheFirstFaultyJobBeforeAnythingGoesOut) {
    SpineOutputRig rig({QStringLiteral("spine-faulty-jobs.sql")});

    const spine::SpinePrintPlotResult result = rig.run(plotAndPrint);

    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(result.faultyRow, 1);
    EXPECT_EQ(rig.jobs.record(result.faultyRow).value(QStringLiteral("id")).toInt(), 2);
    EXPECT_EQ(result.message, spine::texts::faultyJob);
    // Job 1 had passed its check before job 2 failed, so an empty folder shows that jobs are not
    // written out one by one as they pass.
    EXPECT_TRUE(rig.plotFolderFiles().isEmpty());
    EXPECT_TRUE(rig.printed.printed.empty());
    // The walk cleared the shelf marks up to the faulty job and stopped there.
    EXPECT_EQ(rig.stored(1, "signatur"), QString());
    EXPECT_EQ(rig.stored(2, "signatur"), QString());
    // A separate clearing pass ahead of the checks would have emptied this mark too.
    EXPECT_EQ(rig.stored(3, "signatur"), QStringLiteral("sk"));
}

// A ";" ends a field of the plotter record, a line break the record's line.
TEST(PrintPlot, TheStoredSpineTextWithASemicolonStopsThePlotterButNotTheLabels) {
    SpineOutputRig rig({QStringLiteral("plotter-jobs.sql")});

    const spine::SpinePrintPlotResult plotted = rig.run(plotAndPrint);

    EXPECT_EQ(plotted.faultyRow, 3);
    EXPECT_EQ(plotted.message,
              QStringLiteral("Feltet rygtekst i linien med faust 27182818 har et tegn, som "
                             "plotteren ikke kan få (; eller linjeskift). Ret og prøv igen."));
    EXPECT_TRUE(rig.plotFolderFiles().isEmpty());
    EXPECT_TRUE(rig.printed.printed.empty());

    // The refusal does not stand in the way of a second run over the same jobs.
    EXPECT_EQ(rig.run(printOnly).labelsPrinted, 7);
}

TEST(PrintPlot, ASemicolonLineBreakOrNulInAnyFieldOfTheRecordMakesTheJobFaulty) {
    // Put into job 5, the second by id; the jobs after it do not matter.
    const struct {
        const char* column;
        // An SQL expression, not plain text: CHAR(13), CHAR(10) and CHAR(0) put in the control
        // characters, and plain values bring their own quotes.
        const char* value;
    } cases[] = {
        {"faust", "'2957;3105'"},
        {"rygfarve", "CONCAT('255,0,0', CHAR(13))"},
        {"hojde", "CONCAT('2', CHAR(10), '10')"},
        {"tykkelse", "CONCAT('8', CHAR(0))"},
        {"skriftfarve", "'0;0;0'"},
        {"skriftstorelse", "CONCAT('1', CHAR(13), CHAR(10), '0')"},
        {"signatur", "CONCAT('86.1 Ørsted', CHAR(10), 'Hansen')"},
        {"forfatter", "'Holm; Anna'"},
        {"rygtekst", "CONCAT('Havets', CHAR(0), ' bog')"},
        {"sortering", "CONCAT('86.1', CHAR(13))"},
    };
    // The job ahead of job 5 has to be plottable, or its fault would be reported first.
    SpineOutputRig rig(plottableJobs());
    // Keeps the good values of job 5, from which each case puts its column back.
    rig.db.sql(QStringLiteral("CREATE TABLE job5 SELECT * FROM plotryg WHERE id = 5"));
    for (const auto& c : cases) {
        rig.db.sql(QStringLiteral("UPDATE plotryg SET %1 = %2 WHERE id = 5").arg(c.column, c.value));

        const spine::SpinePrintPlotResult result = rig.run(plotAndPrint);

        // Fatal on a mismatch, because the lines below read the record at this row.
        ASSERT_EQ(result.faultyRow, 1) << c.column;
        const QSqlRecord job = rig.jobs.record(result.faultyRow);
        EXPECT_EQ(job.value(QStringLiteral("id")).toInt(), 5);
        // The faust comes from the model, so in the faust case the message carries the spoiled key
        // itself, 2957;3105.
        EXPECT_EQ(result.message,
                  QStringLiteral("Feltet %1 i linien med faust %2 har et tegn, som plotteren "
                                 "ikke kan få (; eller linjeskift). Ret og prøv igen.")
                      .arg(QLatin1String(c.column), job.value(QStringLiteral("faust")).toString()));
        EXPECT_TRUE(rig.plotFolderFiles().isEmpty()) << c.column;
        EXPECT_TRUE(rig.printed.printed.empty()) << c.column;
        // Only the spoiled column is put back. Left as it was, its fault could be reported in
        // place of the next case's.
        rig.db.sql(
            QStringLiteral("UPDATE plotryg p JOIN job5 k ON p.id = k.id SET p.%1 = k.%1").arg(c.column));
    }
}

TEST(PrintPlot, AnAntalAboveTheBoundIsFaultyWheneverTheJobWouldGoOut) {
    const spine::SpinePrintPlotOptions nothingOut{.sendToPlotter = false, .printLabels = false};
    const spine::SpinePrintPlotOptions plotterOnly{.sendToPlotter = true, .printLabels = false};
    // 999 is the highest antal that passes, and it gives 999 records from one job. 1000 is refused
    // for either output but passes when nothing goes out, and -5 is no fault and gives no record.
    const struct {
        int antal;
        spine::SpinePrintPlotOptions options;
        bool faulty;
        int records;
    } cases[] = {
        {1000, plotterOnly, true, 0}, {1000, printOnly, true, 0},     {2000000, plotAndPrint, true, 0},
        {1000, nothingOut, false, 0}, {999, plotterOnly, false, 999}, {-5, plotAndPrint, false, 0},
    };
    SpineOutputRig rig;
    for (const auto& c : cases) {
        // One job at a time, so a fault is at row 0, with the other fields filled so that only
        // antal can cause it.
        rig.db.sql(
            QStringLiteral("DELETE FROM plotryg; INSERT INTO plotryg (antal, faust, rygfarve, skriftfarve, "
                           "hojde, tykkelse, skriftstorelse, signatur, rygtekst) VALUES "
                           "(%1, '12345678', 'C1', 'C2', '240', '12', '14', '99.4', 'Havets bog')")
                .arg(c.antal));
        // The cases share one rig, so the folder may hold the file of an earlier case.
        const QStringList filesBefore = rig.plotFolderFiles();

        const spine::SpinePrintPlotResult result = rig.run(c.options);

        // This holds for the passing cases too: two have labels switched off, and -5 prints none.
        EXPECT_TRUE(rig.printed.printed.empty()) << c.antal;
        if (c.faulty) {
            EXPECT_EQ(result.faultyRow, 0) << c.antal;
            EXPECT_EQ(result.message,
                      spine::texts::tooManyCopies.arg(QStringLiteral("12345678"), QString::number(c.antal),
                                                      QStringLiteral("999")));
            EXPECT_EQ(rig.plotFolderFiles(), filesBefore) << c.antal;
            continue;
        }
        ASSERT_TRUE(result.succeeded()) << c.antal;
        if (c.options.sendToPlotter) {
            // Counting the record ending counts the records.
            EXPECT_EQ(fileBytes(result.plotterFile).count("*#\r\n"), c.records) << c.antal;
        }
    }
}

TEST(PrintPlot, WithoutThePlotterJobsWithEmptyFieldsPrintAndEveryPlaceholderIsSavedThroughTheModel) {
    SpineOutputRig rig({QStringLiteral("spine-faulty-jobs.sql")});
    // The table's save rule gives every saved job the font size of its thickness.
    rig.db.sql(QStringLiteral("INSERT INTO plotskrift (tykkelse, skrift) VALUES ('12', '16')"));

    const spine::SpinePrintPlotResult result = rig.run(printOnly);

    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.plotterFile, QString());
    EXPECT_TRUE(rig.plotFolderFiles().isEmpty());
    EXPECT_EQ(result.labelsPrinted, 3);
    ASSERT_EQ(rig.printed.printed.size(), 3u);
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(rig.stored(id, "signatur"), QString()) << id;
        // The 16 comes from the plotskrift row for thickness 12. A bare UPDATE of signatur would
        // have left the font size alone.
        EXPECT_EQ(rig.stored(id, "skriftstorelse"), QStringLiteral("16")) << id;
    }
}

TEST(PrintPlot, NoJobsGiveNoMessageAnEmptyFileAndNoLabels) {
    SpineOutputRig rig;
    const spine::SpinePrintPlotResult result = rig.run(plotAndPrint);
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.message, QString());
    EXPECT_EQ(fileBytes(result.plotterFile), QByteArray());
    EXPECT_EQ(result.labelsPrinted, 0);
}

TEST(PrintPlot, AnEditStillOpenInTheGridIsSavedNotThrownAway) {
    SpineOutputRig rig({QStringLiteral("spine-faulty-jobs.sql")});
    // Under this strategy setData stays in the model until it is submitted, so the 250 is not yet
    // in the table when the run starts.
    rig.jobs.setEditStrategy(QSqlTableModel::OnManualSubmit);
    ASSERT_TRUE(rig.jobs.select());
    ASSERT_TRUE(rig.jobs.setData(rig.jobs.index(1, rig.jobs.fieldIndex(QStringLiteral("hojde"))), 250));

    // Job 2 is the one that stops the run in the first test. Success here means that the 250 was
    // in place before the job was checked.
    EXPECT_TRUE(rig.run(plotAndPrint).succeeded());
    EXPECT_EQ(rig.stored(2, "hojde"), QStringLiteral("250"));
}

// More jobs than the model reads at once; a model that re-reads the whole table on every save.
TEST(PrintPlot, WalksEveryJobOfALongTableAndReportsTheRightRow) {
    SpineOutputRig rig;
    // Jobs 290, 650 and 700 lie beyond the first 256 rows, so both the saves and the fault fall
    // where the model has had to read further.
    rig.db.sql(QStringLiteral(
        "INSERT INTO plotryg (id, antal, faust, rygfarve, skriftfarve, hojde, tykkelse, skriftstorelse, "
        "signatur, rygtekst) SELECT seq, 1, LPAD(seq, 8, '0'), 'C1', 'C2', IF(seq = 700, '', '240'), '12', "
        "'14', IF(seq IN (290, 650), 'sk', '99.4'), 'Tekst' FROM seq_1_to_900;"));
    rig.jobs.setEditStrategy(QSqlTableModel::OnManualSubmit);

    const spine::SpinePrintPlotResult result = rig.run(plotAndPrint);

    // Id 700 is row 699. The saves at rows 289 and 649 each make the model read again, and the
    // walk must still keep its place.
    EXPECT_EQ(result.faultyRow, 699);
    EXPECT_EQ(rig.jobs.record(result.faultyRow).value(QStringLiteral("id")).toInt(), 700);
    EXPECT_EQ(rig.stored(290, "signatur"), QString());
    EXPECT_EQ(rig.stored(650, "signatur"), QString());

    // Written past the model, so the second run passes only if it takes hojde from the table anew.
    rig.db.sql(QStringLiteral("UPDATE plotryg SET hojde = '240' WHERE id = 700"));
    const spine::SpinePrintPlotResult second = rig.run(plotAndPrint);
    ASSERT_TRUE(second.succeeded());
    // Each antal is 1, so 900 jobs give 900 records and as many labels.
    EXPECT_EQ(fileBytes(second.plotterFile).count("*#\r\n"), 900);
    EXPECT_EQ(second.labelsPrinted, 900);
}

} // namespace
