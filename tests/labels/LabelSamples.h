#pragma once

#include <QString>
#include <QStringList>

class LabelLayout;

struct SampleLabel {
    QString barcode;          // what the printed bar code must read
    QStringList printedTexts; // every text the label prints, fixed texts included
};

// Fills a layout with believable values by component name, as the copy engine or the spine window
// would for one copy: the material number goes into the bar code, except on the layouts whose bar code
// carries the faust number.
SampleLabel fillSampleLabel(LabelLayout& layout, const QString& materialNumber);
