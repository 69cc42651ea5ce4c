/*
 * Resolves a label kind's stored list position against the printers present now, and words the
 * reason when that gives no printer. The two functions work as a pair: the first leaves the
 * printer name empty when nothing matches, and the second reads that emptiness together with the
 * index to choose its message.
 */
#include "labels/PrinterTarget.h"

#include "labels/PrinterMenuItems.h"
#include "labels/StoredPrinterChoice.h"

namespace etiketpost::labels {

PrinterTarget storedPrinterTarget(const QString& valueName, const QStringList& printers,
                                  const QString& defaultPrinter) {
    PrinterTarget target;
    target.valueName = valueName;
    // A missing value and a stored -1 both become -1 here, so both take the default printer.
    target.index = storedPrinterPosition(valueName).value_or(-1);
    if (target.index == -1)
        target.printerName = defaultPrinter;
    else if (target.index >= 0 && target.index < printers.size())
        target.printerName = printers.at(target.index);
    // With three printers a stored 3 keeps its index but has no name.
    return target;
}

QString printerTargetProblem(const PrinterTarget& target, const QStringList& printers) {
    const QString command = printerMenuCaption(target.valueName);
    if (printers.isEmpty())
        return QStringLiteral("Der er ingen printer på denne computer.");
    if (target.index == -1 && target.printerName.isEmpty())
        return QStringLiteral("Der er ikke valgt printer til denne etiket, og der er ingen standardprinter. "
                              "Vælg en med \"%1\" i menuen Filer.")
            .arg(command);
    // The index counts from 0 and the operator from 1, so a stored 3 is shown as number 4.
    if (target.printerName.isEmpty())
        return QStringLiteral("Printeren til denne etiket (nr. %1 i printerlisten) findes ikke længere. "
                              "Vælg den igen med \"%2\" i menuen Filer.")
            .arg(target.index + 1)
            .arg(command);
    return {};
}

} // namespace etiketpost::labels
