#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace etiketpost::labels {
class LabelLayout;
} // namespace etiketpost::labels

// The label as a one-page PDF of its page as laid out, for checks.
QByteArray renderLabelPdf(const etiketpost::labels::LabelLayout& layout);

// Reading printed output back with tools nobody here wrote: zbarimg for bar codes, poppler for PDFs.

// The Code 39 values zbarimg finds in the image, one per line.
QString readBarcodes(const QImage& image);

// The text of a PDF as pdftotext lays it out.
QString pdfText(const QByteArray& pdf);

struct PdfWord {
    QString text;
    QRectF box; // millimetres from the page's top-left corner
};
// Every word of the first page with its bounding box, from pdftotext -bbox.
QList<PdfWord> pdfWords(const QByteArray& pdf);

// The first page's size in millimetres, from pdfinfo.
QSizeF pdfPageSize(const QByteArray& pdf);

// The first page rendered by pdftoppm at the given resolution.
QImage rasterizePdf(const QByteArray& pdf, int dpi);

// The PDF that a cups-pdf queue of the test print system made of the label whose bar code reads `value`,
// waiting for it up to a minute; empty when none comes. Other tests print on the same queues.
QByteArray printedLabel(const QString& queue, const QString& value);

// Every job the test print system has taken on the queue, finished or not.
int jobsEverSent(const QString& queue);

// The jobs a listening label printer of the test print system received (scripts/print-system keeps
// them beside CUPS's socket, in printers/<queue>), numbered from 1 in the order they came.
int jobsReceived(const QString& queue);
// The bytes of job `number`, waiting for it up to a minute; empty when none comes.
QByteArray receivedJob(const QString& queue, int number);
