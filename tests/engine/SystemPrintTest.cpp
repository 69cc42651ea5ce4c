#include "EngineRig.h"
#include "OutputTools.h"
#include "PrinterSettingsSandbox.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace etiketpost;

// A copy prepared at the station goes through the print system that scripts/test starts: its cups-pdf
// queues leave the PDF of every job in a folder per queue. No printer is stored, so the label goes to
// the default printer.

namespace {

const QString defaultQueue = QStringLiteral("Godex-G500");

TEST(SystemPrintTarget, APreparedCopysLabelComesOutOfTheDefaultPrinter) {
    PrinterSettingsSandbox sandbox;
    labels::SystemLabelPrintTarget printSystem;
    EngineRig rig;
    JournalFolder journal;
    engine::CopyPreparationEngine station(rig.dm, rig.op, rig.station, rig.clock, rig.reader, rig.reports,
                                          printSystem, journal.follow());
    const QString number = QString::number(QRandomGenerator::global()->bounded(5000000000LL, 5999999999LL));
    rig.db.sql(QStringLiteral("UPDATE eksemplar SET materialenr = '%1' WHERE id = 101").arg(number));

    prepareInScanOfItsOwn(station, QStringLiteral("101"));

    const QByteArray pdf = printedLabel(defaultQueue, number);
    ASSERT_FALSE(pdf.isEmpty()) << "no label with bar code " << number.toStdString();
    // The print system's PDF carries the texts as glyph drawings, so the page and the bar code tell.
    const QSizeF page = pdfPageSize(pdf);
    EXPECT_NEAR(page.width(), 70, 0.5);
    EXPECT_NEAR(page.height(), 40, 0.5);
}

} // namespace
