#include "SpineOutputRig.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

SpineOutputRig::SpineOutputRig(const QStringList& fixtures) : db(fixtures) {
    dm.ConnectOrderDatabase(db.settings().host);
    db.sql(
        QStringLiteral("INSERT INTO setup (name, setting) VALUES ('PlotSavePath', '%1')").arg(plotFolder()));
    jobs.setTable(QStringLiteral("plotryg"));
}

SpinePrintPlotResult SpineOutputRig::run(const SpinePrintPlotOptions& options) {
    return printPlot.run(jobs, options);
}

QString SpineOutputRig::plotFolder() const {
    return folder.path() + QLatin1Char('/');
}

QStringList SpineOutputRig::plotFolderFiles() const {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
}

QString SpineOutputRig::stored(int id, const char* column) const {
    return db.sql(QStringLiteral("SELECT %1 FROM plotryg WHERE id = %2").arg(QLatin1String(column)).arg(id))
        .trimmed();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}
