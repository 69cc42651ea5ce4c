#include "labels/print/StandardPrinterKinds.h"

#include "labels/print/DirectPrinterKind.h"
#include "labels/print/SpoolerPrinter.h"

#ifdef ETK_WITH_CUPS
#include "labels/print/CupsPrintSystem.h"
#endif

namespace etiketpost::labels {

PrinterKinds standardPrinterKinds() {
    PrinterKinds kinds;
    kinds.add(QStringLiteral("spooler"),
              [](const PrinterKindSettings&) { return std::make_unique<SpoolerPrintSystem>(); });
#ifdef ETK_WITH_CUPS
    kinds.add(QStringLiteral("cups"), [](const PrinterKindSettings& settings) {
        return std::make_unique<CupsPrintSystem>(settings);
    });
#endif
    kinds.add(directPrinterKindName, [](const PrinterKindSettings& settings) {
        return std::make_unique<DirectPrinterKind>(settings);
    });
    return kinds;
}

QStringList printerKindsInUse(bool spooler) {
#ifdef ETK_WITH_CUPS
    return {spooler ? QStringLiteral("spooler") : QStringLiteral("cups"), directPrinterKindName};
#else
    Q_UNUSED(spooler);
    return {QStringLiteral("spooler"), directPrinterKindName};
#endif
}

} // namespace etiketpost::labels
