#pragma once

#include "labels/print/LabelPrinter.h"
#include "labels/print/PrinterKinds.h"

#include <map>
#include <memory>

namespace etiketpost::labels {

// A printer of the platform's spooler, through Qt's printer: the Windows route. Built everywhere, so that
// the code Windows runs is compiled and tested on the print system at hand. The spooler gives no job to
// follow: a label counts as printed once the spooler has taken it.
class SpoolerPrinter : public LabelPrinter {
public:
    explicit SpoolerPrinter(const QString& name) : name_(name) {}

    QString name() const override { return name_; }
    QString kind() const override;
    QString printedMeans() const override;
    PrinterReading reading() override;
    // `beforeSent` runs with a job nobody follows, before the label is drawn.
    LabelPrintJob print(const LabelLayout& layout, const BeforeDocumentSent& beforeSent,
                        QueueStateOncePerScan* queues) override;
    std::optional<QHash<QString, LabelJobStanding>> standings(const QList<LabelPrintJob>& jobs) override;
    QString holdUp() override { return {}; }
    bool cancel(const LabelPrintJob&) override { return true; }

private:
    QString name_;
};

// The spooler's printers, as Qt's printer lists them; it keeps its own time.
class SpoolerPrintSystem : public PrinterKind {
public:
    QString address() const override { return {}; }
    std::optional<QString> silence() override { return std::nullopt; }
    std::vector<LabelPrinter*> printers() override;
    QString defaultPrinterName() override;
    std::optional<QString> cannotFollowLabels() override { return std::nullopt; }

private:
    std::map<QString, std::unique_ptr<SpoolerPrinter>> printers_; // kept while the spooler lists them
};

} // namespace etiketpost::labels
