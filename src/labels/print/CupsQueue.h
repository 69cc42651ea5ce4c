#pragma once

#include "labels/print/CupsLabelFormat.h"
#include "labels/print/LabelPrinter.h"

#include <cups/cups.h>
#include <memory>
#include <optional>

namespace etiketpost::labels {

class CupsConnection;

// A CUPS queue of the printer list. Labels go to it through libcups itself, and a label counts as
// printed when the print system says the job completed: for a label printer behind a socket queue, once
// its last byte has gone to the printer's port. It keeps its description (asking CUPS for it costs more
// than the label) until a label fails on it.
class CupsQueue : public LabelPrinter {
public:
    // `name` as the printer list names it, "queue" or "queue/instance".
    CupsQueue(CupsConnection& server, const QString& name);
    ~CupsQueue() override;

    QString name() const override { return name_; }
    QString kind() const override;
    QString printedMeans() const override;
    PrinterReading reading() override;
    LabelPrintJob print(const LabelLayout& layout, const BeforeDocumentSent& beforeSent,
                        QueueStateOncePerScan* queues) override;
    std::optional<QHash<QString, LabelJobStanding>> standings(const QList<LabelPrintJob>& jobs) override;
    QString holdUp() override;
    bool cancel(const LabelPrintJob& job) override;

    // The queue's description, as CUPS gives it.
    struct Destination;

private:
    Destination& described();
    LabelPrintJob printOn(Destination& printer, const LabelLayout& layout,
                          const BeforeDocumentSent& beforeSent, QueueStateOncePerScan* queues);
    int printJob(const Destination& printer, const QByteArray& jobName, const QByteArray& document,
                 const LabelLayout& layout);
    ipp_t* postWhole(const QByteArray& resource, const QByteArray& body);
    ipp_t* sendTheLongWay(ipp_t* request, const QByteArray& resource, const QByteArray& document);

    CupsConnection& server_;
    QString name_;
    std::unique_ptr<Destination> described_;
};

} // namespace etiketpost::labels
