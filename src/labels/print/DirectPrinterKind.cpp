#include "labels/print/DirectPrinterKind.h"

#include "labels/print/DirectPrinterSettings.h"
#include "labels/print/ZplDirectPrinter.h"

#include <algorithm>

namespace etiketpost::labels {

namespace {

bool sameSetting(const DirectPrinterSetting& a, const DirectPrinterSetting& b) {
    return a.name == b.name && a.host == b.host && a.port == b.port && a.language == b.language &&
           a.dpi == b.dpi && a.problem == b.problem;
}

} // namespace

DirectPrinterKind::DirectPrinterKind(const PrinterKindSettings& settings) : settings_(settings) {}

DirectPrinterKind::~DirectPrinterKind() = default;

std::vector<LabelPrinter*> DirectPrinterKind::printers() {
    std::vector<std::unique_ptr<ZplDirectPrinter>> now;
    for (const DirectPrinterSetting& setting : readDirectPrinterSettings(settings_.configPath)) {
        const auto kept = std::find_if(printers_.begin(), printers_.end(), [&setting](const auto& printer) {
            return printer && sameSetting(printer->setting(), setting);
        });
        now.push_back(kept != printers_.end()
                          ? std::move(*kept)
                          : std::make_unique<ZplDirectPrinter>(setting, settings_.timeoutSeconds * 1000));
    }
    printers_ = std::move(now);
    std::vector<LabelPrinter*> list;
    for (const auto& printer : printers_)
        list.push_back(printer.get());
    return list;
}

} // namespace etiketpost::labels
