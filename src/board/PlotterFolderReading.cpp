#include "board/PlotterFolderReading.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>

namespace etiketpost::board {

namespace {

// Plotter files end in ".TXT"; one being written has another name until it is complete.
const QStringList plotterFiles{QStringLiteral("*.TXT"), QStringLiteral("*.txt")};

} // namespace

PlotterFolderView readPlotterFolder(const QString& folder, std::chrono::milliseconds budget) {
    PlotterFolderView view;
    view.folder = folder;
    if (folder.isEmpty()) {
        view.note = QStringLiteral("Indstillingen PlotSavePath findes ikke");
        return view;
    }
    if (!QDir(folder).exists()) {
        view.note = QStringLiteral("Mappen findes ikke på tavlens maskine");
        return view;
    }
    QElapsedTimer walked;
    walked.start();
    QDirIterator files(folder, plotterFiles, QDir::Files);
    while (files.hasNext()) {
        files.next();
        const QFileInfo file = files.fileInfo();
        ++view.filesSeen;
        if (const QDateTime written = file.lastModified();
            !view.newestFileTime.isValid() || written > view.newestFileTime) {
            view.newestFileTime = written;
            view.newestFile = file.fileName();
        }
        if (walked.elapsed() > budget.count()) {
            view.note = QStringLiteral("Mappen rummer for mange filer til at blive gennemset: nyeste af de "
                                       "første %1")
                            .arg(view.filesSeen);
            return view;
        }
    }
    if (view.filesSeen == 0)
        view.note = QStringLiteral("Ingen plotterfiler i mappen");
    return view;
}

} // namespace etiketpost::board
