/*
 * Runs the station's checks in a fixed order, configuration file first, and collects their results
 * as lines that formatCheckLine turns into text. A failed check does not stop the ones after it,
 * so one run shows all the problems found.
 */
#include "app/StationCheck.h"

#include "app/ErpCheck.h"
#include "app/OrderDatabaseCheck.h"
#include "app/PrinterCheck.h"
#include "app/ReaderCheck.h"
#include "app/StationConfig.h"
#include "labels/PrintServerTimeout.h"

#include <QFileInfo>

namespace etiketpost::app {

namespace {

CheckLine checkConfigFile(const QString& path) {
    const QString subject = QStringLiteral("Konfiguration");
    const QFileInfo file(path);
    if (!file.exists())
        return checkFailed(subject, QStringLiteral("%1 findes ikke, så standardværdierne bruges. Kopiér "
                                                   "/usr/share/doc/etiketpost/etiketpost.ini.example dertil "
                                                   "(eller sæt ETIKETPOST_CONFIG), og udfyld den.")
                                        .arg(path));
    if (!file.isReadable())
        return checkFailed(
            subject,
            QStringLiteral("%1 kan ikke læses af denne bruger. Giv stationens bruger ret til at læse den.")
                .arg(path));
    // Reached only for a file that exists and can be read. Mode 644 fails here because others may
    // read it; mode 600 passes.
    if (file.permissions() & QFileDevice::ReadOther)
        return checkFailed(subject, QStringLiteral("%1 kan læses af alle brugere, men rummer adgangskoder. "
                                                   "Ret det med chmod 600 (ejer: stationens bruger).")
                                        .arg(path));
    return checkPassed(subject, path);
}

} // namespace

QList<CheckLine> checkStation(const QString& configPath, const StationCheckOptions& options) {
    QList<CheckLine> lines{checkConfigFile(configPath)};
    // Loaded even when the file check failed; a missing file then leaves the defaults to be
    // checked.
    const StationConfig config = StationConfig::load(configPath);
    // Must come before checkPrinters, which asks the print system.
    labels::setPrintServerTimeout(config.printServerTimeoutSeconds);
    const data::OrderDatabaseSettings& db = config.orderDatabase;
    lines << checkOrderDatabase(db, options.useTestHost ? db.testHost : db.host);
    lines << checkErp(config.erp);
    lines << checkPrinters();
    lines << checkReader(config.readerPlugin, options.initialiseReader);
    return lines;
}

QString formatCheckLine(const CheckLine& line) {
    // Both marks are six characters wide, so the subjects line up. The three-argument arg fills
    // the places in one pass, so a "%1" inside a text stays as it is.
    return QStringLiteral("%1%2: %3")
        .arg(line.ok ? QStringLiteral("OK    ") : QStringLiteral("FEJL  "), line.subject, line.text);
}

} // namespace etiketpost::app
