#pragma once

#include <QString>
#include <QStringList>

namespace etiketpost::labels {
class LabelLayout;
} // namespace etiketpost::labels

// Every label report of the station.
inline constexpr const char* allLayouts[] = {
    "TBibLabel",     "TBibLabel2", "TBibLabel3",   "TBibLabel4",   "TBibLabel5",   "TBibLabel6",
    "TBibLabel7",    "TBibLabel8", "TBibLabel9",   "TBibLabel10",  "TBibLabel11",  "TBiblabel13",
    "TgsLabel",      "TfStdLabel", "Trfid_balk",   "Trfid_zavuzo", "Trfid_1_stor", "Trfid_glos",
    "Trfid_halsnas", "Trfid_5",    "Trfid_1_lille"};

struct SampleLabel {
    QString barcode;          // what the printed bar code must read
    QStringList printedTexts; // every text the label prints, fixed texts included
};

// Fills a layout with believable values by component name, as the copy engine or the spine window
// would for one copy: the material number goes into the bar code, except on the layouts whose bar code
// carries the faust number.
SampleLabel fillSampleLabel(etiketpost::labels::LabelLayout& layout, const QString& materialNumber);
