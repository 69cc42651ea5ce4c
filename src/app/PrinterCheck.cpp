#include "PrinterCheck.h"

#include "PrinterList.h"
#include "PrinterMenuItems.h"
#include "PrinterTarget.h"

namespace {

// "Vælg printer til alm label" names the label kind "Printer til alm label".
QString kindSubject(const QString& menuCaption) {
    const QString choose = QStringLiteral("Vælg printer");
    return QStringLiteral("Printer") + menuCaption.mid(menuCaption.startsWith(choose) ? choose.size() : 0);
}

} // namespace

QList<CheckLine> checkPrinters() {
    const PrinterList printers = currentPrinterList();
    QList<CheckLine> lines;
    for (const PrinterMenuItem& item : printerMenuItems()) {
        const PrinterTarget target =
            storedPrinterTarget(item.valueName, printers.names, printers.defaultName);
        const QString subject = kindSubject(item.caption);
        if (const QString problem = printerTargetProblem(target, printers.names); !problem.isEmpty())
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
