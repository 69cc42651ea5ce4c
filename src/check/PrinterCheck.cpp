#include "check/PrinterCheck.h"

#include "check/OperatorTexts.h"
#include "labels/print/PrinterChoice.h"
#include "labels/print/PrinterList.h"
#include "labels/print/PrinterMenuItems.h"
#include "labels/print/PrinterReadiness.h"

#include <QStringList>

namespace etiketpost::check {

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
        state = texts::printerStopped;
        commands << QStringLiteral("cupsenable");
    }
    if (!readiness.acceptingJobs) {
        state += (state.isEmpty() ? QString() : QStringLiteral(" og ")) + texts::printerRefusesLabels;
        commands << QStringLiteral("cupsaccept");
    }
    const QString reason = readiness.reason.isEmpty() ? QString() : QStringLiteral(": ") + readiness.reason;
    return texts::printerNotReady.arg(state, reason, commands.join(QStringLiteral(" og ")), printerName);
}

CheckLine checkChoice(const QString& subject, const labels::PrinterChoice& choice) {
    const QString printer =
        choice.index == -1
            ? texts::defaultPrinterChosen.arg(choice.printerName)
            : texts::listedPrinterChosen.arg(choice.printerName, QString::number(choice.index + 1));
    const labels::PrinterReadiness readiness = labels::printerReadiness(choice.printerName);
    if (!readiness.takesLabels())
        return checkFailed(subject, printer + u' ' + queueProblem(choice.printerName, readiness));
    return checkPassed(subject, printer);
}

} // namespace

QList<CheckLine> checkPrinters() {
    // Without an answer there is no printer list to look in, which is not the same as an empty one.
    if (const std::optional<QString> silence = labels::printSystemSilence())
        return {checkFailed(texts::printSystemSubject, texts::printSystemSilent.arg(*silence))};
    const labels::PrinterList printers = labels::currentPrinterList();
    QList<CheckLine> lines;
    for (const labels::PrinterMenuItem& item : labels::printerMenuItems()) {
        const labels::PrinterChoice choice =
            labels::storedPrinterChoice(item.valueName, printers.names, printers.defaultName);
        const QString subject = kindSubject(item.caption);
        if (const QString problem = labels::printerChoiceProblem(choice, printers.names); !problem.isEmpty())
            lines << checkFailed(subject, problem);
        else
            lines << checkChoice(subject, choice);
    }
    return lines;
}

} // namespace etiketpost::check
