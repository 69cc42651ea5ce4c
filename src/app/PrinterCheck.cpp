#include "app/PrinterCheck.h"

#include "labels/PrinterList.h"
#include "labels/PrinterMenuItems.h"
#include "labels/PrinterReadiness.h"
#include "labels/PrinterTarget.h"

#include <QStringList>

namespace etiketpost::app {

namespace {

// "Vælg printer til alm label" names the label kind "Printer til alm label".
QString kindSubject(const QString& menuCaption) {
    const QString choose = QStringLiteral("Vælg printer");
    return QStringLiteral("Printer") + menuCaption.mid(menuCaption.startsWith(choose) ? choose.size() : 0);
}

// Why the queue takes no labels, in the print system's words, and the commands that open it again.
QString queueProblem(const QString& printerName, const labels::PrinterReadiness& readiness) {
    QString state;
    QStringList commands;
    if (readiness.stopped) {
        state = QStringLiteral("er stoppet");
        commands << QStringLiteral("cupsenable");
    }
    if (!readiness.acceptingJobs) {
        state += (state.isEmpty() ? QString() : QStringLiteral(" og ")) +
                 QStringLiteral("tager ikke imod etiketter");
        commands << QStringLiteral("cupsaccept");
    }
    const QString reason = readiness.reason.isEmpty() ? QString() : QStringLiteral(": ") + readiness.reason;
    return QStringLiteral("%1%2. Når printeren er i orden: %3 %4.")
        .arg(state, reason, commands.join(QStringLiteral(" og ")), printerName);
}

CheckLine checkTarget(const QString& subject, const labels::PrinterTarget& target) {
    const QString printer =
        target.index == -1
            ? QStringLiteral("%1 (standardprinteren)").arg(target.printerName)
            : QStringLiteral("%1 (nr. %2 i printerlisten)").arg(target.printerName).arg(target.index + 1);
    const labels::PrinterReadiness readiness = labels::printerReadiness(target.printerName);
    if (!readiness.takesLabels())
        return checkFailed(subject, printer + u' ' + queueProblem(target.printerName, readiness));
    return checkPassed(subject, printer);
}

} // namespace

QList<CheckLine> checkPrinters() {
    // Without an answer there is no printer list to look in, which is not the same as an empty one.
    if (const std::optional<QString> silence = labels::printSystemSilence())
        return {checkFailed(QStringLiteral("Printsystem"),
                            *silence + QStringLiteral(". Ingen etiket kan udskrives, før det svarer."))};
    const labels::PrinterList printers = labels::currentPrinterList();
    QList<CheckLine> lines;
    for (const labels::PrinterMenuItem& item : labels::printerMenuItems()) {
        const labels::PrinterTarget target =
            labels::storedPrinterTarget(item.valueName, printers.names, printers.defaultName);
        const QString subject = kindSubject(item.caption);
        if (const QString problem = labels::printerTargetProblem(target, printers.names); !problem.isEmpty())
            lines << checkFailed(subject, problem);
        else
            lines << checkTarget(subject, target);
    }
    return lines;
}

} // namespace etiketpost::app
