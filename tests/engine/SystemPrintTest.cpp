#include "EngineRig.h"
#include "OutputTools.h"
#include "PrinterSettingsSandbox.h"
#include "SystemLabelPrintTarget.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

// A copy prepared at the station goes through the print system that scripts/test starts: its cups-pdf
// queues leave the PDF of every job in a folder per queue. No printer is stored, so the label goes to
// the default printer.

namespace {

const QString defaultQueue = QStringLiteral("Godex-G500");

// The PDF the queue made of the label whose bar code reads the value; other tests print there too.
QByteArray printedLabel(const QString& queue, const QString& value) {
    const QString root = qEnvironmentVariable("ETIKETPOST_TEST_PRINT_OUTPUT");
    if (root.isEmpty())
        throw std::runtime_error(
            "ETIKETPOST_TEST_PRINT_OUTPUT is not set: run the tests through scripts/test");
    const QDir folder(root + u'/' + queue);
    QSet<QString> checked;
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        for (const QString& name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (checked.contains(name) || !file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray pdf = file.readAll();
            if (!pdf.contains("%%EOF"))
                continue; // still being written
            checked.insert(name);
            if (readBarcodes(rasterizePdf(pdf, 203)) == value)
                return pdf;
        }
        QThread::msleep(200);
    }
    return {};
}

TEST(SystemPrintTarget, APreparedCopysLabelComesOutOfTheDefaultPrinter) {
    PrinterSettingsSandbox sandbox;
    SystemLabelPrintTarget printSystem;
    EngineRig rig;
    CopyPreparationEngine station(rig.dm, rig.op, rig.station, rig.clock, rig.reader, rig.reports,
                                  printSystem);
    const QString number = QString::number(QRandomGenerator::global()->bounded(5000000000LL, 5999999999LL));
    rig.db.sql(QStringLiteral("UPDATE eksemplar SET materialenr = '%1' WHERE id = 101").arg(number));

    station.PrepareCopy(QStringLiteral("101"), QString(), false, QString());

    const QByteArray pdf = printedLabel(defaultQueue, number);
    ASSERT_FALSE(pdf.isEmpty()) << "no label with bar code " << number.toStdString();
    // The print system's PDF carries the texts as glyph drawings, so the page and the bar code tell.
    const QSizeF page = pdfPageSize(pdf);
    EXPECT_NEAR(page.width(), 70, 0.5);
    EXPECT_NEAR(page.height(), 40, 0.5);
}

} // namespace
