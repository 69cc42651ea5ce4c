/*
 * Keeps one QPrinter per name in a map that lives until the program ends, filled on first request
 * and emptied only by forget.
 */
#include "OpenPrinters.h"

#include <QPrinterInfo>
#include <map>
#include <memory>

namespace {

struct OpenPrinter {
    std::unique_ptr<QPrinter> printer;
    QPrinter::PaperSource openingPaperSource;
};

// Labels print from the user-interface thread only.
std::map<QString, OpenPrinter>& openPrinters() {
    static std::map<QString, OpenPrinter> printers;
    return printers;
}

// References stay valid while other printers are added or erased, since std::map keeps its nodes
// in place; forgetting this name ends them.
OpenPrinter& openPrinter(const QString& name) {
    auto& printers = openPrinters();
    auto found = printers.find(name);
    if (found == printers.end()) {
        auto printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        // Read before a label can change the source, and before the pointer is moved into the map.
        const QPrinter::PaperSource source = printer->paperSource();
        found = printers.emplace(name, OpenPrinter{std::move(printer), source}).first;
    }
    return found->second;
}

} // namespace

QPrinter& OpenPrinters::printer(const QString& name) {
    return *openPrinter(name).printer;
}

QPrinter::PaperSource OpenPrinters::openingPaperSource(const QString& name) {
    return openPrinter(name).openingPaperSource;
}

void OpenPrinters::forget(const QString& name) {
    openPrinters().erase(name);
}
