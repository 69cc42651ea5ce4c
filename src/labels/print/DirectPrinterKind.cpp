#include "labels/print/DirectPrinterKind.h"

#include "labels/print/EplDirectPrinter.h"
#include "labels/print/ZplDirectPrinter.h"

#include <algorithm>

namespace etiketpost::labels {

namespace {

bool sameSetting(const DirectPrinterSetting& a, const DirectPrinterSetting& b) {
    return a.name == b.name && a.host == b.host && a.port == b.port && a.language == b.language &&
           a.dpi == b.dpi && a.problem == b.problem;
}

std::unique_ptr<LabelPrinter> printerFor(const DirectPrinterSetting& setting, int timeoutMs) {
    if (setting.language == DirectPrinterSetting::Language::Epl)
        return std::make_unique<EplDirectPrinter>(setting, timeoutMs);
    return std::make_unique<ZplDirectPrinter>(setting, timeoutMs);
}

} // namespace

DirectPrinterKind::DirectPrinterKind(const PrinterKindSettings& settings) : settings_(settings) {}

DirectPrinterKind::~DirectPrinterKind() = default;

std::vector<LabelPrinter*> DirectPrinterKind::printers() {
    std::vector<Made> now;
    for (const DirectPrinterSetting& setting : readDirectPrinterSettings(settings_.configPath)) {
        const auto kept = std::find_if(printers_.begin(), printers_.end(), [&setting](const Made& made) {
            return made.printer && sameSetting(made.setting, setting);
        });
        now.push_back(kept != printers_.end()
                          ? std::move(*kept)
                          : Made{setting, printerFor(setting, settings_.timeoutSeconds * 1000)});
    }
    printers_ = std::move(now);
    std::vector<LabelPrinter*> list;
    for (const Made& made : printers_)
        list.push_back(made.printer.get());
    return list;
}

} // namespace etiketpost::labels
