#include "check/StationCheck.h"

#include "check/ErpCheck.h"
#include "check/OrderDatabaseCheck.h"
#include "check/PrinterCheck.h"
#include "check/ReaderCheck.h"
#include "labels/print/PrintServerTimeout.h"
#include "station/StationConfig.h"

#include <QFileInfo>

namespace etiketpost::check {

namespace {

const QString configSubject = QStringLiteral("Konfiguration");

// The file itself, then each thing in it that keeps the station from working as it says.
QList<CheckLine> checkConfigFile(const QString& path, const station::StationConfig& config) {
    const QFileInfo file(path);
    if (!file.exists())
        return {checkFailed(configSubject,
                            QStringLiteral("%1 findes ikke, så standardværdierne bruges. Kopiér "
                                           "/usr/share/doc/etiketpost/etiketpost.ini.example dertil "
                                           "(eller sæt ETIKETPOST_CONFIG), og udfyld den.")
                                .arg(path))};
    QList<CheckLine> lines;
    for (const data::SettingProblem& problem : config.problems)
        lines << checkFailed(configSubject, problem.text);
    if (file.isFile() && file.isReadable() && (file.permissions() & QFileDevice::ReadOther))
        lines << checkFailed(configSubject, QStringLiteral("%1 kan læses af alle brugere, men rummer "
                                                           "adgangskoder. Ret det med chmod 600 (ejer: "
                                                           "stationens bruger).")
                                                .arg(path));
    if (!lines.isEmpty())
        return lines;
    if (config.groupsLeftOut.isEmpty())
        return {checkPassed(configSubject, path)};
    return {checkPassed(configSubject, QStringLiteral("%1 (uden [%2], så deres standardværdier bruges)")
                                           .arg(path, config.groupsLeftOut.join(QStringLiteral("], ["))))};
}

// A check on settings the file gets wrong would only try the defaults in their place.
CheckLine notTried(const QString& subject) {
    return checkFailed(subject, QStringLiteral("ikke prøvet, før konfigurationen er rettet (se ovenfor)."));
}

} // namespace

QList<CheckLine> checkStation(const QString& configPath, const StationCheckOptions& options) {
    const station::StationConfig config = station::StationConfig::load(configPath);
    QList<CheckLine> lines = checkConfigFile(configPath, config);
    labels::setPrintServerTimeout(config.printServerTimeoutSeconds);
    const data::OrderDatabaseSettings& db = config.orderDatabase;
    if (config.misread(QStringLiteral("OrderDatabase")))
        lines << notTried(QStringLiteral("Ordredatabase"));
    else
        lines << checkOrderDatabase(db, options.useTestHost ? db.testHost : db.host);
    if (config.misread(QStringLiteral("Erp")))
        lines << notTried(QStringLiteral("ERP-forbindelse"));
    else
        lines << checkErp(config.erp);
    lines << checkPrinters();
    lines << checkReader(config.readerPlugin, options.initialiseReader);
    return lines;
}

QString formatCheckLine(const CheckLine& line) {
    return QStringLiteral("%1%2: %3")
        .arg(line.ok ? QStringLiteral("OK    ") : QStringLiteral("FEJL  "), line.subject, line.text);
}

} // namespace etiketpost::check
