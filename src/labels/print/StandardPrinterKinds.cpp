#include "labels/print/StandardPrinterKinds.h"

#include "labels/print/DirectPrinterKind.h"
#include "labels/print/SpoolerPrinter.h"

#ifdef ETK_WITH_CUPS
#include "labels/print/CupsPrintSystem.h"
#endif

namespace etiketpost::labels {

PrinterKinds standardPrinterKinds() {
    PrinterKinds kinds;
    kinds.add(QStringLiteral("spooler"), PrinterKindRole::PrintSystem,
              [](const PrinterKindSettings&) { return std::make_unique<SpoolerPrintSystem>(); });
#ifdef ETK_WITH_CUPS
    kinds.add(QStringLiteral("cups"), PrinterKindRole::PrintSystem, [](const PrinterKindSettings& settings) {
        return std::make_unique<CupsPrintSystem>(settings);
    });
#endif
    kinds.add(
        directPrinterKindName, PrinterKindRole::DirectPrinters,
        [](const PrinterKindSettings& settings) { return std::make_unique<DirectPrinterKind>(settings); });
    return kinds;
}

QStringList printerKindsInUse(bool spooler) {
#ifdef ETK_WITH_CUPS
    const QString printSystem = spooler ? QStringLiteral("spooler") : QStringLiteral("cups");
#else
    Q_UNUSED(spooler);
    const QString printSystem = QStringLiteral("spooler");
#endif
    return standardPrinterKinds().listedWith(printSystem);
}

} // namespace etiketpost::labels
