#include "EngineRig.h"

#include "engine/Scan.h"

#include <QFile>
#include <stdexcept>

EngineRig::EngineRig(const QDateTime& start) : clock(start) {
    dm.ConnectOrderDatabase(db.settings().host);
    qputenv("TVPLUGIN_SIM_DIR", QFile::encodeName(readerFolder.path()));
    if (!reader.load())
        throw std::runtime_error("the simulated reader does not load: " + reader.errorString().toStdString());
}

EngineRig::~EngineRig() {
    qunsetenv("TVPLUGIN_SIM_DIR");
}

etiketpost::engine::PreparedCopy prepareInScanOfItsOwn(etiketpost::engine::CopyPreparationEngine& engine,
                                                       const QString& copyId, const QString& scannedCode,
                                                       bool useCustomerTitleInfo, const QString& customerNo) {
    etiketpost::engine::Scan scan(engine);
    const etiketpost::engine::PreparedCopy prepared =
        engine.PrepareCopy(scan, copyId, scannedCode, useCustomerTitleInfo, customerNo);
    scan.finish();
    return prepared;
}

etiketpost::engine::PreparedCopy EngineRig::prepare(int copyId, const QString& customerNo,
                                                    bool useCustomerTitleInfo, const QString& scannedCode) {
    return prepareInScanOfItsOwn(engine, QString::number(copyId), scannedCode, useCustomerTitleInfo,
                                 customerNo);
}

void EngineRig::putReaderFile(const QString& name, const QByteArray& content) {
    QFile file(readerFolder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write the reader's " + name.toStdString());
}

void EngineRig::removeReaderFile(const QString& name) {
    QFile::remove(readerFolder.filePath(name));
}

bool EngineRig::readerFileExists(const QString& name) const {
    return QFile::exists(readerFolder.filePath(name));
}

QList<QByteArray> EngineRig::readerLog() const {
    QFile file(readerFolder.filePath(QStringLiteral("log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

QList<QByteArray> EngineRig::readerLogOf(const QByteArray& function) const {
    QList<QByteArray> lines;
    for (const QByteArray& line : readerLog())
        if (line.startsWith(function + '\t'))
            lines << line;
    return lines;
}

bool EngineRig::counted(const QString& copyId) const {
    return db.sql(QStringLiteral("SELECT klargjort IS NOT NULL FROM eksemplar WHERE id = %1")
                      .arg(copyId.toInt()))
               .trimmed() == QLatin1String("1");
}

QString EngineRig::materialNumberOf(const QString& copyId) const {
    return db.sql(QStringLiteral("SELECT materialenr FROM eksemplar WHERE id = %1").arg(copyId.toInt()))
        .trimmed();
}
