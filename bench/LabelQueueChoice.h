#pragma once

#include "labels/print/PrinterChoice.h"
#include "labels/print/PrinterMenuItems.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

// The bench's printer choices in a fresh folder of their own, for as long as this lives: with none
// stored, every label goes to the default printer.
class BenchPrinterChoices {
public:
    BenchPrinterChoices() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }

private:
    QTemporaryDir folder_;
};

// Every label kind to the one queue, in the printer choices the station reads now. True when the printer
// list (with the direct printers the settings name) has that queue.
inline bool printLabelsOn(const QString& queue,
                          const etiketpost::labels::PrinterKindSettings& settings = {}) {
    const QStringList printers =
        etiketpost::labels::SystemLabelPrintTarget(
            etiketpost::labels::SystemLabelPrintTarget::Route::OwnPrintSystem, settings)
            .printers()
            .list()
            .names;
    if (!printers.contains(queue))
        return false;
    for (const etiketpost::labels::PrinterMenuItem& kind : etiketpost::labels::printerMenuItems())
        etiketpost::labels::storePrinterPosition(kind.valueName, static_cast<int>(printers.indexOf(queue)));
    return true;
}
