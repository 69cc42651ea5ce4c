#include "app/PrinterCheck.h"

#include "labels/PrinterList.h"
#include "labels/PrinterMenuItems.h"
#include "labels/PrinterTarget.h"

namespace etiketpost::app {

namespace {

// "Vælg printer til alm label" names the label kind "Printer til alm label".
QString kindSubject(const QString& menuCaption) {
    const QString choose = QStringLiteral("Vælg printer");
    return QStringLiteral("Printer") + menuCaption.mid(menuCaption.startsWith(choose) ? choose.size() : 0);
}

} // namespace

QList<CheckLine> checkPrinters() {
    const labels::PrinterList printers = labels::currentPrinterList();
    QList<CheckLine> lines;
    for (const labels::PrinterMenuItem& item : labels::printerMenuItems()) {
        const labels::PrinterTarget target =
            labels::storedPrinterTarget(item.valueName, printers.names, printers.defaultName);
        const QString subject = kindSubject(item.caption);
        if (const QString problem = labels::printerTargetProblem(target, printers.names); !problem.isEmpty())
            lines << checkFailed(subject, problem);
        else if (target.index == -1)
            lines << checkPassed(subject, QStringLiteral("%1 (standardprinteren)").arg(target.printerName));
        else
            lines << checkPassed(
                subject,
                QStringLiteral("%1 (nr. %2 i printerlisten)").arg(target.printerName).arg(target.index + 1));
    }
    return lines;
}

} // namespace etiketpost::app
