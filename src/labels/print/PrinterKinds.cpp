#include "labels/print/PrinterKinds.h"

namespace etiketpost::labels {

void PrinterKinds::add(const QString& kind, PrinterKindFactory factory) {
    factories_.insert_or_assign(kind, std::move(factory));
}

QStringList PrinterKinds::names() const {
    QStringList names;
    for (const auto& [kind, factory] : factories_)
        names << kind;
    return names;
}

std::unique_ptr<PrinterKind> PrinterKinds::make(const QString& kind, const PrinterKindSettings& settings) const {
    const auto found = factories_.find(kind);
    return found == factories_.end() ? nullptr : found->second(settings);
}

} // namespace etiketpost::labels
