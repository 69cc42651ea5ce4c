#pragma once

#include <QString>
#include <QStringList>

namespace etiketpost::labels {

// The system's printers in its own order, with the default printer: the list a label's stored position
// points into, read afresh for every label.
struct PrinterList {
    QStringList names;
    QString defaultName; // empty when there is no default printer
};

PrinterList currentPrinterList();

} // namespace etiketpost::labels
