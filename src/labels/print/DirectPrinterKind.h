#pragma once

#include "labels/print/DirectPrinterSettings.h"
#include "labels/print/PrinterKinds.h"

#include <memory>
#include <vector>

namespace etiketpost::labels {

inline const QString directPrinterKindName = QStringLiteral("direct");

// The label printers named under [DirectPrinters] in the station's configuration, which the station
// speaks to on their own ports. They come after the print system's printers in the printer list, in the
// order the file names them; each speaks the language its setting names (ZPL or EPL). A printer's object
// lives for as long as its setting stays as it was, so that what it follows is not lost between two readings
// of the list.
class DirectPrinterKind : public PrinterKind {
public:
    explicit DirectPrinterKind(const PrinterKindSettings& settings);
    ~DirectPrinterKind() override;

    // Each direct printer has an address of its own, and answers for itself.
    QString address() const override { return {}; }
    std::optional<QString> silence() override { return std::nullopt; }
    std::vector<LabelPrinter*> printers() override;
    QString defaultPrinterName() override { return {}; }
    // Each printer tells of its own labels.
    std::optional<QString> cannotFollowLabels() override { return std::nullopt; }

private:
    struct Made {
        DirectPrinterSetting setting;
        std::unique_ptr<LabelPrinter> printer;
    };
    PrinterKindSettings settings_;
    std::vector<Made> printers_;
};

} // namespace etiketpost::labels
