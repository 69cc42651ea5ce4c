#include "PlotterFile.h"
#include "SpineOutputRig.h"
#include "StationError.h"

#include <QFile>
#include <gtest/gtest.h>

// The plotter file as the plotter's software reads it: byte for byte, in Windows-1252 with CR LF.

namespace {

SpinePrintPlotOptions plotterOnly() {
    return {.sendToPlotter = true, .printLabels = false};
}

TEST(PlotterFile, TheStoredJobsGoOutByteForByteAsTheGoldenFile) {
    // The example job line; antal 3 and 0; a shelf mark with and without a blank, with trailing blanks
    // and underscores, and the placeholder "sk"; an inverted author; ";" and a line break in a spine
    // text; Danish letters as single bytes.
    SpineOutputRig rig({QStringLiteral("plotter-jobs.sql")});

    const SpinePrintPlotResult result = rig.run(plotterOnly());

    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.plotterFile, rig.plotFolder() + QStringLiteral("14-12-2026 15-07-21.TXT"));
    EXPECT_EQ(fileBytes(result.plotterFile),
              fileBytes(TestOrderDatabase::fixturePath(QStringLiteral("spine-plotter.TXT"))));
    EXPECT_EQ(rig.plotFolderFiles(), QStringList{QStringLiteral("14-12-2026 15-07-21.TXT")});
}

TEST(PlotterFile, NoJobsGiveAnEmptyFile) {
    SpineOutputRig rig;
    const SpinePrintPlotResult result = rig.run(plotterOnly());
    ASSERT_TRUE(result.succeeded());
    EXPECT_TRUE(QFile::exists(result.plotterFile));
    EXPECT_EQ(fileBytes(result.plotterFile), QByteArray());
}

TEST(PlotterFile, ASecondSendInTheSameSecondReplacesTheFirstFile) {
    SpineOutputRig rig({QStringLiteral("plotter-jobs.sql")});
    const QString path = rig.plotFolder() + QStringLiteral("14-12-2026 15-07-21.TXT");
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(5000, 'x'));
    earlier.close();

    rig.run(plotterOnly());

    EXPECT_EQ(fileBytes(path),
              fileBytes(TestOrderDatabase::fixturePath(QStringLiteral("spine-plotter.TXT"))));
    EXPECT_EQ(rig.plotFolderFiles(), QStringList{QStringLiteral("14-12-2026 15-07-21.TXT")});
}

TEST(PlotterFile, AMissingFolderStopsTheRunWithThePathAndTheReasonAndLeavesNoFile) {
    SpineOutputRig rig({QStringLiteral("plotter-jobs.sql")});
    const QString missing = rig.plotFolder() + QStringLiteral("mangler/");
    rig.db.sql(QStringLiteral("UPDATE setup SET setting = '%1' WHERE name = 'PlotSavePath'").arg(missing));

    try {
        rig.run({.sendToPlotter = true, .printLabels = true});
        FAIL() << "the run went on without its plotter file";
    } catch (const StationError& error) {
        EXPECT_TRUE(error.text().contains(missing + QStringLiteral("14-12-2026 15-07-21.TXT")))
            << error.what();
        EXPECT_TRUE(error.text().contains(QStringLiteral("No such file or directory"))) << error.what();
    }
    EXPECT_TRUE(rig.plotFolderFiles().isEmpty());
    EXPECT_TRUE(rig.printed.printed.empty());
}

TEST(PlotterFile, NameIsTheDateAndTimeWithDashesAndLeavesMidnightOut) {
    const struct {
        QDateTime sentAt;
        const char* name;
    } cases[] = {
        {{QDate(2026, 12, 14), QTime(15, 7, 21)}, "14-12-2026 15-07-21.TXT"},
        {{QDate(2026, 1, 2), QTime(0, 0, 0)}, "02-01-2026.TXT"},
        {{QDate(2026, 1, 2), QTime(0, 0, 0, 999)}, "02-01-2026.TXT"},
        {{QDate(2026, 1, 2), QTime(0, 0, 1)}, "02-01-2026 00-00-01.TXT"},
        {{QDate(2026, 6, 30), QTime(23, 59, 59)}, "30-06-2026 23-59-59.TXT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plotterFileName(c.sentAt), QString::fromLatin1(c.name)) << c.name;
}

TEST(PlotterFile, ShelfMarkSplitsAtItsFirstBlankAfterTrimming) {
    const QString longRest(120, u'a');
    const struct {
        QString signatur;
        QString fields; // what stands between the font size and the spine field
    } cases[] = {
        {QStringLiteral("99.4"), QStringLiteral("99.4;")},
        {QStringLiteral(" 99.4 Holm  "), QStringLiteral("99.4;Holm;")},
        {QStringLiteral("99.4 Holm Anna__"), QStringLiteral("99.4;Holm Anna;")},
        {QStringLiteral("_99.4"), QStringLiteral("_99.4;")},
        {QStringLiteral("   "), QStringLiteral(";")},
        {QStringLiteral("1 ") + longRest, QStringLiteral("1;") + longRest.left(99) + u';'},
    };
    for (const auto& c : cases) {
        SpineJob job;
        job.signatur = c.signatur;
        job.rygtekst = QStringLiteral("R");
        EXPECT_EQ(plotterJobLine(job), QStringLiteral(";;;;;;") + c.fields + QStringLiteral("R;;;;"))
            << c.signatur.toStdString();
    }
}

TEST(PlotterFile, ACharacterWindows1252LacksRefusesTheSendNamingTheJob) {
    SpineJob euro;
    euro.faust = QStringLiteral("11111111");
    euro.rygtekst = QStringLiteral("Pris 5 €");
    euro.antal = 1;
    SpineJob polish = euro;
    polish.faust = QStringLiteral("22222222");
    polish.rygtekst = QStringLiteral("Łódź");

    const SpineJob fits[] = {euro};
    EXPECT_TRUE(plotterFileContent(fits).contains("Pris 5 \x80;"));
    const SpineJob both[] = {euro, polish};
    try {
        plotterFileContent(both);
        FAIL() << "a character the plotter cannot get was let through";
    } catch (const StationError& error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("22222222"))) << error.what();
        EXPECT_TRUE(error.text().contains(QStringLiteral("\"Ł\""))) << error.what();
    }
}

} // namespace
