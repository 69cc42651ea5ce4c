#include "labels/print/SpoolerPrinter.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/LabelLayout.h"
#include "labels/print/OperatorTexts.h"
#include "labels/render/BarcodeReadBack.h"
#include "labels/render/LabelRenderer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace etiketpost::labels {

QString SpoolerPrinter::kind() const {
    return QStringLiteral("spooler");
}

QString SpoolerPrinter::printedMeans() const {
    return texts::spoolerPrintedMeans;
}

PrinterReading SpoolerPrinter::reading() {
    PrinterReading reading;
    if (QPrinterInfo::printerInfo(name_).state() == QPrinter::Error) {
        reading.state = PrinterReading::State::NotReady;
        reading.states << texts::queueStopped;
    }
    return reading;
}

// The spooler's refusal shows as a painter that cannot begin or end.
LabelPrintJob SpoolerPrinter::print(const LabelLayout& layout, const BeforeDocumentSent& beforeSent,
                                    QueueStateOncePerScan*) {
    // Qt's printer falls back on the default printer for a name it does not know.
    const QPrinterInfo named = QPrinterInfo::printerInfo(name_);
    QPrinter printer(named, QPrinter::HighResolution);
    if (named.isNull() || !printer.isValid())
        throw labelNotPrinted(texts::printerMissing.arg(name_));
    printer.setFullPage(true);
    if (!printer.setPageLayout(layout.printerPageLayout()))
        throw labelNotPrinted(texts::printerCannotTakeStock.arg(
            name_, QString::number(layout.pageSize().width()), QString::number(layout.pageSize().height())));
    checkDrawnLabelReadsBack(layout); // before the spooler gets a job
    printer.setDocName(layout.jobTitle());
    if (layout.usesFirstPaperTray())
        printer.setPaperSource(QPrinter::Upper);

    const LabelPrintJob job{name_, 0, {}};
    if (beforeSent)
        beforeSent(job);
    QPainter painter;
    if (!painter.begin(&printer))
        throw labelNotPrinted(texts::printerCannotPrint.arg(name_));
    renderLabel(layout, painter);
    if (!painter.end())
        throw labelNotPrinted(texts::printerCannotPrint.arg(name_));
    return job;
}

std::optional<QHash<QString, LabelJobStanding>> SpoolerPrinter::standings(const QList<LabelPrintJob>& jobs) {
    QHash<QString, LabelJobStanding> printed;
    for (const LabelPrintJob& job : jobs)
        printed.insert(job.name, {LabelJobStanding::Stage::Printed, {}, name_});
    return printed;
}

std::vector<LabelPrinter*> SpoolerPrintSystem::printers() {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    std::erase_if(printers_, [&names](const auto& printer) { return !names.contains(printer.first); });
    std::vector<LabelPrinter*> listed;
    for (const QString& name : names) {
        auto& printer = printers_[name];
        if (!printer)
            printer = std::make_unique<SpoolerPrinter>(name);
        listed.push_back(printer.get());
    }
    return listed;
}

QString SpoolerPrintSystem::defaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

} // namespace etiketpost::labels
