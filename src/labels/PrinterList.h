#pragma once

#include <QString>
#include <QStringList>

// The system's printers in its own order, with the default printer, read in one request to the print
// system: the list a label's stored position points into.
struct PrinterList {
    QStringList names;
    QString defaultName; // empty when there is no default printer
};

PrinterList currentPrinterList();
