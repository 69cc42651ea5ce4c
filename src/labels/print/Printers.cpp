#include "labels/print/Printers.h"

namespace etiketpost::labels {

Printers::Printers(const PrinterKinds& registered, const QStringList& kindsInUse,
                   const PrinterKindSettings& settings) {
    for (const QString& kind : kindsInUse)
        if (std::unique_ptr<PrinterKind> made = registered.make(kind, settings))
            kinds_.push_back(std::move(made));
}

QString Printers::address() const {
    for (const auto& kind : kinds_)
        if (const QString address = kind->address(); !address.isEmpty())
            return address;
    return {};
}

std::optional<QString> Printers::silence() {
    for (const auto& kind : kinds_)
        if (std::optional<QString> silent = kind->silence())
            return silent;
    return std::nullopt;
}

std::optional<QString> Printers::cannotFollowLabels() {
    for (const auto& kind : kinds_)
        if (std::optional<QString> problem = kind->cannotFollowLabels())
            return problem;
    return std::nullopt;
}

std::vector<LabelPrinter*> Printers::read() {
    listed_.clear();
    for (const auto& kind : kinds_)
        for (LabelPrinter* printer : kind->printers())
            listed_.push_back(printer);
    return listed_;
}

PrinterList Printers::list() {
    PrinterList list;
    for (const LabelPrinter* printer : read())
        list.names << printer->name();
    // A default that is not among the printers is none.
    for (const auto& kind : kinds_)
        if (const QString name = kind->defaultPrinterName(); !name.isEmpty()) {
            if (list.names.contains(name))
                list.defaultName = name;
            break;
        }
    return list;
}

LabelPrinter* Printers::find(const QString& name) {
    const auto named = [&name](const std::vector<LabelPrinter*>& printers) -> LabelPrinter* {
        for (LabelPrinter* printer : printers)
            if (printer->name() == name)
                return printer;
        return nullptr;
    };
    if (LabelPrinter* known = named(listed_))
        return known;
    return named(read());
}

} // namespace etiketpost::labels
