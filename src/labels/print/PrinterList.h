#pragma once

#include <QString>
#include <QStringList>

namespace etiketpost::labels {

// The printers' names in list order, with the default printer: the list a label's stored position
// points into, read afresh for every label (see Printers).
struct PrinterList {
    QStringList names;
    QString defaultName; // empty when there is no default printer
};

} // namespace etiketpost::labels
