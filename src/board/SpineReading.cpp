#include "board/SpineReading.h"

#include "data/BoundQuery.h"

#include <QDir>
#include <QFileInfo>

namespace etiketpost::board {

namespace {

// Plotter files end in ".TXT"; one being written has another name until it is complete.
const QStringList plotterFiles{QStringLiteral("*.TXT"), QStringLiteral("*.txt")};

void findNewestPlotFile(SpineView& view) {
    if (view.plotFolder.isEmpty()) {
        view.plotFolderNote = QStringLiteral("Indstillingen PlotSavePath findes ikke");
        return;
    }
    const QDir folder(view.plotFolder);
    if (!folder.exists()) {
        view.plotFolderNote = QStringLiteral("Mappen findes ikke på tavlens maskine");
        return;
    }
    const QFileInfoList files = folder.entryInfoList(plotterFiles, QDir::Files, QDir::Time);
    if (files.isEmpty()) {
        view.plotFolderNote = QStringLiteral("Ingen plotterfiler i mappen");
        return;
    }
    view.newestPlotFile = files.first().fileName();
    view.newestPlotFileTime = files.first().lastModified();
}

} // namespace

SpineView readSpine(const QSqlDatabase& db) {
    SpineView view;
    // Job ids are handed out in ascending order, so the lowest is the oldest job.
    QSqlQuery jobs = data::runBound(
        db, QStringLiteral("SELECT COUNT(*), (SELECT dato FROM plotryg ORDER BY id LIMIT 1) FROM plotryg"));
    if (jobs.next()) {
        view.waiting = jobs.value(0).toLongLong();
        view.oldest = jobs.value(1).toDateTime();
    }
    view.plotFolder = data::firstValue(db, QStringLiteral("SELECT setting FROM setup WHERE name = ?"),
                                       {QStringLiteral("PlotSavePath")})
                          .toString();
    findNewestPlotFile(view);
    return view;
}

} // namespace etiketpost::board
