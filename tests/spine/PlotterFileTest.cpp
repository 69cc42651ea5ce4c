/*
 * Checks the name, the bytes and the failure behaviour of the file sent to the plotter. Some tests
 * run a whole send through SpineOutputRig, with its database and plot folder; others call the
 * functions for file name, job line, content or writing directly. Failures arrive as
 * data::StationError, and tests of a failed write also look in the folder for leftovers. The
 * helper classes change state outside the test, namely the working folder, a mount and the file
 * size limit, and restore it in their destructors, so their scopes and order of declaration
 * matter.
 */
#include "spine/PlotterFile.h"
#include "SpineOutputRig.h"
#include "ToolRun.h"
#include "data/StationError.h"
#include "spine/OperatorTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace etiketpost;

// The plotter file as the plotter's software reads it: byte for byte, in Windows-1252 with CR LF.

namespace {

spine::SpinePrintPlotOptions plotterOnly() {
    return {.sendToPlotter = true, .printLabels = false};
}

// The process works in that folder while it lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    // A copy would put the old folder back when it is destroyed, while the original still counts
    // on the new one.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    // Member initialisers run before the constructor's body, so this reads the folder before
    // setCurrent changes it.
    QString previous_ = QDir::currentPath();
};

TEST(PlotterFile, TheStoredJobsGoOutByteForByteAsTheGoldenFile) {
    // The example job line; antal 3 and 0; a shelf mark with and without a blank, with trailing blanks
    // and underscores, and the placeholder "sk"; an inverted author; Danish letters as single bytes.
    SpineOutputRig rig(plottableJobs());

    const spine::SpinePrintPlotResult result = rig.run(plotterOnly());

    ASSERT_TRUE(result.succeeded());
    // The rig sends at a fixed time, so the file name is known beforehand and a second run falls
    // in the same second.
    EXPECT_EQ(result.plotterFile, rig.plotFolder() + QStringLiteral("14-12-2026 15-07-21.TXT"));
    EXPECT_EQ(fileBytes(result.plotterFile), plotterJobsFile());
    EXPECT_EQ(rig.plotFolderFiles(), QStringList{QStringLiteral("14-12-2026 15-07-21.TXT")});
    // The plotter's software may run as another user.
    EXPECT_TRUE(QFileInfo(result.plotterFile).permission(QFileDevice::ReadOther));
}

TEST(PlotterFile, NoJobsGiveAnEmptyFile) {
    SpineOutputRig rig;
    const spine::SpinePrintPlotResult result = rig.run(plotterOnly());
    ASSERT_TRUE(result.succeeded());
    // Checked apart from the content, because no jobs must still produce a file.
    EXPECT_TRUE(QFile::exists(result.plotterFile));
    EXPECT_EQ(fileBytes(result.plotterFile), QByteArray());
}

TEST(PlotterFile, ASendInTheSameSecondTakesTheNextNameAndReplacesNoFile) {
    SpineOutputRig rig(plottableJobs());
    const QString taken = rig.plotFolder() + QStringLiteral("14-12-2026 15-07-21.TXT");
    // Differs from the job file in length and content, so a replaced or partly overwritten file
    // would show.
    const QByteArray earlier(5000, 'x');
    QFile earlierFile(taken);
    ASSERT_TRUE(earlierFile.open(QIODevice::WriteOnly));
    earlierFile.write(earlier);
    // Closing flushes the buffered bytes, so the runs below meet the complete file.
    earlierFile.close();

    const spine::SpinePrintPlotResult second = rig.run(plotterOnly());
    const spine::SpinePrintPlotResult third = rig.run(plotterOnly());

    EXPECT_EQ(fileBytes(taken), earlier);
    // The first free number is taken, starting from 2: the second send finds the plain name in
    // use, the third finds the plain name and -2 in use.
    EXPECT_EQ(second.plotterFile, rig.plotFolder() + QStringLiteral("14-12-2026 15-07-21-2.TXT"));
    EXPECT_EQ(third.plotterFile, rig.plotFolder() + QStringLiteral("14-12-2026 15-07-21-3.TXT"));
    EXPECT_EQ(fileBytes(second.plotterFile), plotterJobsFile());
    EXPECT_EQ(fileBytes(third.plotterFile), plotterJobsFile());
    // Nothing else, no temporary file either.
    EXPECT_EQ(rig.plotFolderFiles(), (QStringList{QStringLiteral("14-12-2026 15-07-21-2.TXT"),
                                                  QStringLiteral("14-12-2026 15-07-21-3.TXT"),
                                                  QStringLiteral("14-12-2026 15-07-21.TXT")}));
}

// Two stations on a shared folder sending in the same second, many times over.
TEST(PlotterFile, TwoStationsWritingAtOnceNeverShareANameNorLoseAFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("14-12-2026 15-07-21.TXT"));
    constexpr int sendsPerStation = 25;
    // Each station writes a single letter throughout, so a file that was mixed, cut short or
    // replaced by the other station differs from what is expected.
    const QByteArray contents[] = {QByteArray(100000, 'a'), QByteArray(100000, 'b')};
    // Each thread touches only its own elements of these arrays, and the test reads them after
    // both have been joined, so no lock is needed.
    QStringList written[2];
    QString errors[2];
    std::thread stations[2];
    // The number is captured by value because the loop variable changes while the thread runs. The
    // rest is captured by reference, which holds because the threads are joined before those
    // variables go out of scope.
    for (int station = 0; station < 2; ++station)
        stations[station] = std::thread([&, station] {
            // An exception leaving a thread's function would end the whole process, so the error
            // is kept as text and checked after the join.
            try {
                for (int send = 0; send < sendsPerStation; ++send)
                    written[station] << spine::writePlotterFile(path, contents[station]);
            } catch (const data::StationError& error) {
                errors[station] = error.text();
            }
        });
    for (std::thread& station : stations)
        station.join();

    for (int station = 0; station < 2; ++station) {
        EXPECT_EQ(errors[station], QString());
        // Compares inside EXPECT_TRUE, so a failure prints the file's name and not 100000 bytes.
        for (const QString& file : written[station])
            EXPECT_TRUE(fileBytes(file) == contents[station]) << file.toStdString();
    }
    // Two sends sharing a name would leave fewer than 50 files, and a leftover temporary file
    // would make it more. Hidden files are listed because temporary names may start with a dot.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2 * sendsPerStation);
}

TEST(PlotterFile, AMissingFolderStopsTheRunWithThePathAndTheReasonAndLeavesNoFile) {
    SpineOutputRig rig(plottableJobs());
    const QString missing = rig.plotFolder() + QStringLiteral("mangler/");
    rig.setPlotSavePath(missing);

    try {
        // Label printing is switched on as well, so the empty print list below shows that the
        // plotter file comes first and its failure stops the labels.
        rig.run({.sendToPlotter = true, .printLabels = true});
        FAIL() << "the run went on without its plotter file";
    } catch (const data::StationError& error) {
        EXPECT_TRUE(error.text().contains(missing + QStringLiteral("14-12-2026 15-07-21.TXT")))
            << error.what();
        // This is the system's own text for the error, so it is in English only while the process
        // runs with an English or the C locale.
        EXPECT_TRUE(error.text().contains(QStringLiteral("No such file or directory"))) << error.what();
    }
    EXPECT_TRUE(rig.plotFolderFiles().isEmpty());
    EXPECT_TRUE(rig.printed.printed.empty());
}

// The content is written in full before the name is refused.
TEST(PlotterFile, ANameTheSystemRefusesLeavesNoTemporaryFileBehind) {
    QTemporaryDir folder;
    // The name comes to 304 characters, above the 255 bytes that common Linux file systems allow
    // for one name.
    const QString path = folder.filePath(QString(300, u'n') + QStringLiteral(".TXT"));
    EXPECT_THROW(spine::writePlotterFile(path, QByteArray(1000, 'a')), data::StationError);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A file system of 64 KiB of its own (tmpfs), mounted for the test and unmounted after. Only root
// may mount one.
class TinyDisk {
public:
    // Mounts over the temporary folder. Without root the folder stays an ordinary one with no
    // limit of its own, so a test must check for root before it relies on the size.
    TinyDisk() {
        if (geteuid() == 0)
            runTool(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder_.path()});
    }
    // The destructor's body runs before folder_ is destroyed, so the mount is gone by the time
    // QTemporaryDir deletes the folder; a mount point in use cannot be removed.
    ~TinyDisk() {
        if (geteuid() == 0)
            runTool(QStringLiteral("umount"), {folder_.path()});
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// The process may write files of at most 64 KiB while it lives, and a write past that fails with
// EFBIG instead of ending the process, as the station's main() has it.
class FileSizeLimit {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Comes before the limit is lowered, because the default action of SIGXFSZ ends the
        // process at the first write beyond it.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again even without root.
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so there is no moment with the low limit and the default
        // signal action together.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// A file larger than the disk or the limit allows stops part way: the message says which, and
// neither the file nor its temporary part is left.
TEST(PlotterFile, AFullDiskOrTheFileSizeLimitIsNamedAndLeavesNoFile) {
    // Without the mount, the 256 KiB would fit on the ordinary disk and the first part would fail
    // for no reason in the code under test.
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting the small disk needs root";
    // Four times the 64 KiB that either obstacle allows, so the write fails after part of the
    // content is out.
    const QByteArray content(256 * 1024, 'x');
    // Tries the write in the given folder and expects the full message with path and reason. A
    // write that succeeds is recorded without leaving the function, so the folder is still checked
    // for leftovers.
    const auto expectRefused = [&content](const QString& folder, const QString& reason) {
        const QString path = folder + QStringLiteral("/14-12-2026 15-07-21.TXT");
        try {
            spine::writePlotterFile(path, content);
            ADD_FAILURE() << "a file larger than allowed was reported written: " << reason.toStdString();
        } catch (const data::StationError& error) {
            EXPECT_EQ(error.text(),
                      QStringLiteral("Plotterfilen %1 kunne ikke skrives: %2").arg(path, reason));
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList()) << reason.toStdString();
    };
    {
        // The blocks keep the two causes apart: the disk is unmounted before the limit is set, and
        // the limit is tried in an ordinary folder.
        const TinyDisk disk;
        expectRefused(disk.path(), spine::texts::diskFull);
    }
    {
        QTemporaryDir folder;
        // Holds for the whole process, so it is declared last and is lifted before the folder is
        // cleaned up.
        const FileSizeLimit limit;
        expectRefused(folder.path(), spine::texts::fileSizeLimit);
    }
}

// Without the setting the file would land in the folder the station was started from.
TEST(PlotterFile, WithoutAFolderSettingNothingIsWrittenAnywhereNorPrinted) {
    // A missing row and an empty value have to end the same way, with the same message.
    const char* settings[] = {
        "DELETE FROM setup WHERE name = 'PlotSavePath'",
        "UPDATE setup SET setting = '' WHERE name = 'PlotSavePath'",
    };
    for (const char* setting : settings) {
        SpineOutputRig rig(plottableJobs());
        rig.db.sql(QString::fromLatin1(setting));
        QTemporaryDir workingFolder;
        // Declared after the temporary folder, so the process moves back out before that folder is
        // deleted. A file written under a relative path would land here, where the check below
        // looks for it.
        const WorkingFolder inWorkingFolder(workingFolder.path());

        try {
            rig.run({.sendToPlotter = true, .printLabels = true});
            // Unlike FAIL, this does not leave the test, so the checks below and the second
            // setting still run.
            ADD_FAILURE() << "the run went on without a plotter folder: " << setting;
        } catch (const data::StationError& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Indstillingen PlotSavePath mangler i tabellen setup; "
                                                   "plotterfilen er ikke skrevet."));
        }
        EXPECT_TRUE(
            QDir(workingFolder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << setting;
        EXPECT_TRUE(rig.plotFolderFiles().isEmpty()) << setting;
        EXPECT_TRUE(rig.printed.printed.empty()) << setting;
    }
}

TEST(PlotterFile, AFolderSettingWithoutASeparatorAtItsEndGetsOne) {
    SpineOutputRig rig;
    // QTemporaryDir::path() has no separator at its end, unlike plotFolder(), to which the other
    // tests append the file name directly.
    rig.setPlotSavePath(rig.folder.path());
    const spine::SpinePrintPlotResult result = rig.run(plotterOnly());
    EXPECT_EQ(result.plotterFile, rig.folder.path() + QStringLiteral("/14-12-2026 15-07-21.TXT"));
    EXPECT_EQ(rig.plotFolderFiles(), QStringList{QStringLiteral("14-12-2026 15-07-21.TXT")});
}

TEST(PlotterFile, NameIsTheDateAndTimeWithDashesAndLeavesMidnightOut) {
    // The time is left out when hour, minute and second are all zero. Milliseconds do not count:
    // 00:00:00.999 still gives the date alone, while 00:00:01 gives "00-00-01".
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
        EXPECT_EQ(spine::plotterFileName(c.sentAt), QString::fromLatin1(c.name)) << c.name;
}

TEST(PlotterFile, ShelfMarkSplitsAtItsFirstBlankAfterTrimming) {
    const QString longRest(120, u'a');
    // Blanks go from both ends, underscores only from the end. " 99.4 Holm  " becomes "99.4 Holm"
    // and splits into "99.4;Holm;", and in "Holm Anna" the later blank stays. A mark without a
    // blank gives one field and not two, so the number of fields in the line varies. The part
    // after the blank is cut to 99 characters, here from 120.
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
        spine::SpineJob job;
        job.signatur = c.signatur;
        job.rygtekst = QStringLiteral("R");
        // The six leading separators close the fields ahead of the shelf mark, which are empty
        // because the job sets only its shelf mark and spine text.
        EXPECT_EQ(spine::plotterJobLine(job), QStringLiteral(";;;;;;") + c.fields + QStringLiteral("R;;;;"))
            << c.signatur.toStdString();
    }
}

TEST(PlotterFile, ACharacterWindows1252LacksRefusesTheSendNamingTheJob) {
    spine::SpineJob euro;
    euro.faust = QStringLiteral("11111111");
    euro.rygtekst = QStringLiteral("Pris 5 €");
    euro.antal = 1;
    // A copy, so the two jobs differ only in number and spine text, and the error can come only
    // from those.
    spine::SpineJob polish = euro;
    polish.faust = QStringLiteral("22222222");
    polish.rygtekst = QStringLiteral("Łódź");

    const spine::SpineJob fits[] = {euro};
    // In Windows-1252 the euro sign is the byte 80; Latin-1 has no euro sign, so this also tells
    // the two encodings apart.
    EXPECT_TRUE(spine::plotterFileContent(fits).contains("Pris 5 \x80;"));
    const spine::SpineJob both[] = {euro, polish};
    try {
        spine::plotterFileContent(both);
        FAIL() << "a character the plotter cannot get was let through";
    } catch (const data::StationError& error) {
        // The job that fits comes first in the array, so the message has to pick out the second.
        // It quotes Ł, the first letter of that text without a Windows-1252 byte.
        EXPECT_TRUE(error.text().contains(QStringLiteral("22222222"))) << error.what();
        EXPECT_TRUE(error.text().contains(QStringLiteral("\"Ł\""))) << error.what();
    }
}

} // namespace
