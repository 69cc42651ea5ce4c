#include "SpineOutputRig.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

// "Print/Plot" over the job table: the placeholder shelf mark, the check of every job before anything
// goes out, and the saves through the window's model.

namespace {

const SpinePrintPlotOptions plotAndPrint{.sendToPlotter = true, .printLabels = true};
const SpinePrintPlotOptions printOnly{.sendToPlotter = false, .printLabels = true};

TEST(PrintPlot, StopsAtTheFirstFaultyJobBeforeAnythingGoesOut) {
    SpineOutputRig rig({QStringLiteral("spine-faulty-jobs.sql")});

    const SpinePrintPlotResult result = rig.run(plotAndPrint);

    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(result.faultyRow, 1);
    EXPECT_EQ(rig.jobs.record(result.faultyRow).value(QStringLiteral("id")).toInt(), 2);
    EXPECT_EQ(result.message, QStringLiteral("Der er noget galt med en af linierne. Ret og prøv igen."));
    EXPECT_TRUE(rig.plotFolderFiles().isEmpty());
    EXPECT_TRUE(rig.printed.printed.empty());
    // The walk cleared the shelf marks up to the faulty job and stopped there.
    EXPECT_EQ(rig.stored(1, "signatur"), QString());
    EXPECT_EQ(rig.stored(2, "signatur"), QString());
    EXPECT_EQ(rig.stored(3, "signatur"), QStringLiteral("sk"));
}

TEST(PrintPlot, WithoutThePlotterJobsWithEmptyFieldsPrintAndEveryPlaceholderIsSavedThroughTheModel) {
    SpineOutputRig rig({QStringLiteral("spine-faulty-jobs.sql")});
    // The window's save rule runs on every save of the model.
    QList<int> savedIds;
    QObject::connect(&rig.jobs, &QSqlTableModel::beforeUpdate, [&](int, QSqlRecord& record) {
        savedIds << record.value(QStringLiteral("id")).toInt();
        record.setValue(QStringLiteral("skriftstorelse"), QStringLiteral("16"));
        record.setGenerated(QStringLiteral("skriftstorelse"), true);
    });

    const SpinePrintPlotResult result = rig.run(printOnly);

    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.plotterFile, QString());
    EXPECT_TRUE(rig.plotFolderFiles().isEmpty());
    EXPECT_EQ(result.labelsPrinted, 3);
    ASSERT_EQ(rig.printed.printed.size(), 3u);
    EXPECT_EQ(savedIds, (QList<int>{1, 2, 3}));
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(rig.stored(id, "signatur"), QString()) << id;
        EXPECT_EQ(rig.stored(id, "skriftstorelse"), QStringLiteral("16")) << id;
    }
}

TEST(PrintPlot, NoJobsGiveNoMessageAnEmptyFileAndNoLabels) {
    SpineOutputRig rig;
    const SpinePrintPlotResult result = rig.run(plotAndPrint);
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.message, QString());
    EXPECT_EQ(fileBytes(result.plotterFile), QByteArray());
    EXPECT_EQ(result.labelsPrinted, 0);
}

TEST(PrintPlot, AnEditStillOpenInTheGridIsSavedNotThrownAway) {
    SpineOutputRig rig({QStringLiteral("spine-faulty-jobs.sql")});
    rig.jobs.setEditStrategy(QSqlTableModel::OnManualSubmit);
    ASSERT_TRUE(rig.jobs.select());
    ASSERT_TRUE(rig.jobs.setData(rig.jobs.index(1, rig.jobs.fieldIndex(QStringLiteral("hojde"))), 250));

    EXPECT_TRUE(rig.run(plotAndPrint).succeeded());
    EXPECT_EQ(rig.stored(2, "hojde"), QStringLiteral("250"));
}

// More jobs than the model reads at once; a model that re-reads the whole table on every save.
TEST(PrintPlot, WalksEveryJobOfALongTableAndReportsTheRightRow) {
    SpineOutputRig rig;
    rig.db.sql(QStringLiteral(
        "INSERT INTO plotryg (id, antal, faust, rygfarve, skriftfarve, hojde, tykkelse, skriftstorelse, "
        "signatur, rygtekst) SELECT seq, 1, LPAD(seq, 8, '0'), 'C1', 'C2', IF(seq = 700, '', '240'), '12', "
        "'14', IF(seq IN (290, 650), 'sk', '99.4'), 'Tekst' FROM seq_1_to_900;"));
    rig.jobs.setEditStrategy(QSqlTableModel::OnManualSubmit);

    const SpinePrintPlotResult result = rig.run(plotAndPrint);

    EXPECT_EQ(result.faultyRow, 699);
    EXPECT_EQ(rig.jobs.record(result.faultyRow).value(QStringLiteral("id")).toInt(), 700);
    EXPECT_EQ(rig.stored(290, "signatur"), QString());
    EXPECT_EQ(rig.stored(650, "signatur"), QString());

    rig.db.sql(QStringLiteral("UPDATE plotryg SET hojde = '240' WHERE id = 700"));
    const SpinePrintPlotResult second = rig.run(plotAndPrint);
    ASSERT_TRUE(second.succeeded());
    EXPECT_EQ(fileBytes(second.plotterFile).count("*#\r\n"), 900);
    EXPECT_EQ(second.labelsPrinted, 900);
}

} // namespace
