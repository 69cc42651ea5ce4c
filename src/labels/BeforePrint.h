#pragma once

#include <QString>
#include <QStringList>

class LabelLayout;

struct PrinterTarget {
    QString valueName;   // the label kind's stored value
    int index = -1;      // position in the printer list; -1: the default printer
    QString printerName; // empty when the index names no printer
};

// The bar-code font of a printer: its name up to the first blank, then "-code39" ("Godex G500" gives
// "Godex-code39"; a name without a blank gives "-code39").
QString barcodeFontFor(const QString& printerName);

// The routine that runs just before a layout prints: reads the printer stored for its label kind (a
// missing or non-integer value means the default printer), and names the font of Stregkode after that
// printer, keeping size and style. Without a printer name the font stays as it is.
PrinterTarget runBeforePrint(LabelLayout& layout, const QStringList& printers, const QString& defaultPrinter);
