#pragma once

#include "labels/print/DirectPrinterConnection.h"
#include "labels/print/DirectPrinterSettings.h"
#include "labels/print/LabelPrinter.h"

namespace etiketpost::labels {

// An EPL2 label printer the station speaks to on its network port. EPL2 has no host status a network
// client can ask (its error report ^ee answers on the serial port, and only of errors): the station
// cannot see the printer out of labels, open or paused, nor when a label is out. So a label goes when
// the printer's port takes a connection, as the station's own raster in one GW graphic, and it counts
// once the printer has taken all its bytes, as a label handed to the spooler does.
class EplDirectPrinter : public LabelPrinter {
public:
    EplDirectPrinter(DirectPrinterSetting setting, int timeoutMs);

    QString name() const override { return setting_.name; }
    QString kind() const override;
    QString printedMeans() const override;
    // Ready when its port answers; nothing more can be known.
    PrinterReading reading() override;
    // The job comes back unfollowed.
    LabelPrintJob print(const LabelLayout& layout, const BeforeDocumentSent& beforeSent,
                        QueueStateOncePerScan* queues) override;
    // Its labels are never followed: nothing to say of them.
    std::optional<QHash<QString, LabelJobStanding>> standings(const QList<LabelPrintJob>&) override {
        return {};
    }
    QString holdUp() override { return {}; }
    bool cancel(const LabelPrintJob&) override { return true; }

private:
    DirectPrinterSetting setting_;
    DirectPrinterConnection connection_;
};

} // namespace etiketpost::labels
