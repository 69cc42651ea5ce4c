#pragma once

#include "labels/print/PrinterChoice.h"

#include <QString>
#include <QStringList>

namespace etiketpost::labels {

class LabelLayout;

// The bar-code font of a printer: its name up to the first blank, then "-code39" ("Godex G500" gives
// "Godex-code39"; a name without a blank gives "-code39").
QString barcodeFontFor(const QString& printerName);

// The routine that runs just before a layout prints: reads the printer stored for its label kind (a
// missing or non-integer value means the default printer), and names the font of Stregkode after that
// printer, keeping size and style. Without a printer name the font stays as it is.
PrinterChoice runBeforePrint(LabelLayout& layout, const QStringList& printers, const QString& defaultPrinter);

} // namespace etiketpost::labels
