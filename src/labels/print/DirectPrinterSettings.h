#pragma once

#include "labels/print/LabelPrinter.h"

#include <QString>
#include <vector>

namespace etiketpost::labels {

// A label printer the station speaks to on its network port itself, as the station's configuration
// names it:
//   [DirectPrinters]
//   size=1
//   1\Name=Zebra-Pakkebord   1\Host=10.1.2.3   1\Port=9100   1\Language=ZPL   1\Dpi=203
struct DirectPrinterSetting {
    enum class Language { Zpl, Epl };
    QString name;
    QString host;
    int port = 9100;
    Language language = Language::Zpl;
    int dpi = 203;
    QString problem; // what is wrong with the setting, in the station's words; empty when it is right
};

// The direct printers in the order the file lists them. A printer whose setting is wrong stays in the
// list with its problem, so that the printers after it keep their positions.
std::vector<DirectPrinterSetting> readDirectPrinterSettings(const QString& configPath);

// A printer whose setting is wrong takes no labels: its reading says so, and a label for it raises a
// LabelError naming it and the problem.
PrinterReading badSettingReading(const DirectPrinterSetting& setting);
void refuseLabelIfBadSetting(const DirectPrinterSetting& setting);

} // namespace etiketpost::labels
