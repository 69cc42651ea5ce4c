#pragma once

#include "labels/print/CupsConnection.h"
#include "labels/print/CupsQueue.h"
#include "labels/print/PrinterKinds.h"

#include <map>
#include <memory>

namespace etiketpost::labels {

// The CUPS print server the client names, as a back end: its queues, over one connection of its own.
class CupsPrintSystem : public PrinterKind {
public:
    explicit CupsPrintSystem(const PrinterKindSettings& settings)
        : server_(settings.printServer, settings.timeoutSeconds) {}

    QString address() const override { return server_.address(); }
    std::optional<QString> silence() override;
    std::vector<LabelPrinter*> printers() override;
    QString defaultPrinterName() override;
    std::optional<QString> cannotFollowLabels() override;

private:
    CupsConnection server_;
    std::map<QString, std::unique_ptr<CupsQueue>> queues_; // kept while the server lists them
};

} // namespace etiketpost::labels
