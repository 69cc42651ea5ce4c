#pragma once

#include "erp/ErpSettings.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The ERP demo database made by scripts/erp-demo in a folder of its own, removed at the end of the
// test. Extra SQL files (paths relative to tests/erp/fixtures) are loaded on top with the sqlite3
// command-line tool.
class ErpDemoDatabase {
public:
    explicit ErpDemoDatabase(const QStringList& fixtureFiles = {});

    // The connection string the script printed.
    const QString& connectionString() const { return connectionString_; }
    // Settings that reach the demo as the station would: the script's connection string, schema "main".
    etiketpost::erp::ErpSettings settings() const;
    QString filePath() const;
    // Runs SQL on the file with the sqlite3 tool, past the station; returns its output.
    QString sql(const QString& statements) const;

private:
    QTemporaryDir dir_;
    QString connectionString_;
};
