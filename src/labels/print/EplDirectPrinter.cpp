#include "labels/print/EplDirectPrinter.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/LabelLayout.h"
#include "labels/print/DirectPrinterKind.h"
#include "labels/print/EplGraphicLabel.h"
#include "labels/print/OperatorTexts.h"
#include "labels/render/BarcodeReadBack.h"
#include "labels/render/LabelOutput.h"

namespace etiketpost::labels {

EplDirectPrinter::EplDirectPrinter(DirectPrinterSetting setting, int timeoutMs)
    : setting_(std::move(setting)),
      connection_(setting_.host, static_cast<quint16>(setting_.port), timeoutMs) {}

QString EplDirectPrinter::kind() const {
    return directPrinterKindName;
}

QString EplDirectPrinter::printedMeans() const {
    return texts::directEplPrintedMeans;
}

PrinterReading EplDirectPrinter::reading() {
    if (!setting_.problem.isEmpty())
        return badSettingReading(setting_);
    PrinterReading reading;
    if (!connection_.open()) {
        reading.state = PrinterReading::State::Silent;
        reading.states = QStringList{texts::directPrinterNotAnswering};
        reading.reason = texts::directPrinterSilent.arg(name(), connection_.address());
    }
    connection_.close();
    return reading;
}

LabelPrintJob EplDirectPrinter::print(const LabelLayout& layout, const BeforeDocumentSent& beforeSent,
                                      QueueStateOncePerScan*) {
    refuseLabelIfBadSetting(setting_);
    const QImage dots = renderPrinterRaster(layout, setting_.dpi);
    checkPrinterRasterReadsBack(layout, dots, setting_.dpi);
    const QByteArray label = eplLabel(dots);
    if (!connection_.open())
        throw labelNotPrinted(texts::directPrinterSilent.arg(name(), connection_.address()));
    return connection_.handOver({name(), 0, {}}, label, beforeSent);
}

} // namespace etiketpost::labels
