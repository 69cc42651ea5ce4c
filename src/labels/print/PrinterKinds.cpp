#include "labels/print/PrinterKinds.h"

#include <algorithm>

namespace etiketpost::labels {

void PrinterKinds::add(const QString& kind, PrinterKindRole role, PrinterKindFactory factory) {
    std::erase_if(kinds_, [&kind](const Registered& registered) { return registered.kind == kind; });
    kinds_.push_back({kind, role, std::move(factory)});
}

QStringList PrinterKinds::listedWith(const QString& printSystem) const {
    QStringList listed{printSystem};
    for (const Registered& registered : kinds_)
        if (registered.role == PrinterKindRole::DirectPrinters)
            listed << registered.kind;
    return listed;
}

std::unique_ptr<PrinterKind> PrinterKinds::make(const QString& kind,
                                                const PrinterKindSettings& settings) const {
    const auto found = std::find_if(kinds_.begin(), kinds_.end(), [&kind](const Registered& registered) {
        return registered.kind == kind;
    });
    return found == kinds_.end() ? nullptr : found->factory(settings);
}

} // namespace etiketpost::labels
