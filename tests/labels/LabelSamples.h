#pragma once

#include <QString>
#include <QStringList>

namespace etiketpost::labels {
class LabelLayout;
} // namespace etiketpost::labels

struct SampleLabel {
    QString barcode;          // what the printed bar code must read
    QStringList printedTexts; // every text the label prints, fixed texts included
};

// Fills a layout with believable values by component name, as the copy engine or the spine window
// would for one copy: the material number goes into the bar code, except on the layouts whose bar code
// carries the faust number.
SampleLabel fillSampleLabel(etiketpost::labels::LabelLayout& layout, const QString& materialNumber);
