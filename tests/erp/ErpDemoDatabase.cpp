#include "ErpDemoDatabase.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace {

QString run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error((program + u' ' + arguments.join(u' ') + QStringLiteral(" failed: ") +
                                  QString::fromUtf8(process.readAllStandardError()))
                                     .toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

ErpDemoDatabase::ErpDemoDatabase(const QStringList& fixtureFiles) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the ERP demo database");
    connectionString_ =
        run(QStringLiteral("bash"), {QStringLiteral(ETIKETPOST_SOURCE_DIR "/scripts/erp-demo"), dir_.path()})
            .trimmed();
    for (const QString& fixture : fixtureFiles) {
        QFile file(QStringLiteral(ETIKETPOST_SOURCE_DIR "/tests/erp/fixtures/") + fixture);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(("cannot read fixture " + fixture).toStdString());
        run(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), filePath()}, file.readAll());
    }
}

ErpSettings ErpDemoDatabase::settings() const {
    ErpSettings settings;
    settings.connectionString = connectionString_;
    settings.schema = QStringLiteral("main");
    return settings;
}

QString ErpDemoDatabase::filePath() const {
    return dir_.filePath(QStringLiteral("erp-demo.sqlite"));
}

QString ErpDemoDatabase::sql(const QString& statements) const {
    return run(QStringLiteral("sqlite3"), {filePath()}, statements.toUtf8());
}
