/*
 * Builds the surroundings of a print/plot run: a filled test database, a connected data module, a
 * job table and a temporary folder that the stored plot path points to. The helpers then run the
 * jobs and read back what reached the database or the folder.
 */
#include "SpineOutputRig.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

using namespace etiketpost;

SpineOutputRig::SpineOutputRig(const QStringList& fixtures) : db(fixtures) {
    dm.ConnectOrderDatabase(db.settings().host);
    // setPlotSavePath only updates, so the row must exist before it is called.
    db.sql(QStringLiteral("INSERT INTO setup (name, setting) VALUES ('PlotSavePath', '')"));
    setPlotSavePath(plotFolder());
    jobs.setTable(QStringLiteral("plotryg"));
}

spine::SpinePrintPlotResult SpineOutputRig::run(const spine::SpinePrintPlotOptions& options) {
    return printPlot.run(jobs, options);
}

QString SpineOutputRig::plotFolder() const {
    return folder.path() + QLatin1Char('/');
}

void SpineOutputRig::setPlotSavePath(const QString& folder) {
    db.sql(QStringLiteral("UPDATE setup SET setting = '%1' WHERE name = 'PlotSavePath'").arg(folder));
}

QStringList SpineOutputRig::plotFolderFiles() const {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
}

QString SpineOutputRig::stored(int id, const char* column) const {
    // The query output ends with a line break; trimming takes it off, along with blanks around the
    // value itself.
    return db.sql(QStringLiteral("SELECT %1 FROM plotryg WHERE id = %2").arg(QLatin1String(column)).arg(id))
        .trimmed();
}

QStringList plottableJobs() {
    return {QStringLiteral("plotter-jobs.sql"), QStringLiteral("plotter-jobs-plottable.sql")};
}

QByteArray plotterJobsFile() {
    return fileBytes(TestOrderDatabase::fixturePath(QStringLiteral("plotter-jobs-plottable.TXT")));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // Throwing keeps an unreadable file from passing as an empty one in a comparison.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}
