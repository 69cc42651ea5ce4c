/*
 * Runs the demo script in a temporary folder, keeps the connection string it prints, and loads the
 * fixtures in the order given. The sqlite3 tool then works on the same file that settings() leads
 * to.
 */
#include "ErpDemoDatabase.h"

#include "ToolRun.h"

#include <QFile>
#include <stdexcept>

using namespace etiketpost;

ErpDemoDatabase::ErpDemoDatabase(const QStringList& fixtureFiles) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the ERP demo database");
    // The output is trimmed, as a trailing line break would otherwise become part of the
    // connection string.
    connectionString_ =
        QString::fromUtf8(runTool(QStringLiteral("bash"),
                                  {QStringLiteral(ETIKETPOST_SOURCE_DIR "/scripts/erp-demo"), dir_.path()})
                              .trimmed());
    for (const QString& fixture : fixtureFiles) {
        QFile file(QStringLiteral(ETIKETPOST_SOURCE_DIR "/tests/erp/fixtures/") + fixture);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(("cannot read fixture " + fixture).toStdString());
        // Without -bail the tool would go on after a failing statement and leave a fixture half
        // loaded.
        runTool(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), filePath()}, file.readAll());
    }
}

erp::ErpSettings ErpDemoDatabase::settings() const {
    erp::ErpSettings settings;
    settings.connectionString = connectionString_;
    settings.schema = QStringLiteral("main");
    return settings;
}

QString ErpDemoDatabase::filePath() const {
    return dir_.filePath(QStringLiteral("erp-demo.sqlite"));
}

QString ErpDemoDatabase::sql(const QString& statements) const {
    return QString::fromUtf8(runTool(QStringLiteral("sqlite3"), {filePath()}, statements.toUtf8()));
}
