#pragma once

#include <QPrinter>
#include <QString>

// The printers labels have gone to, kept open between labels: opening one asks the print system for
// its description, which costs more than drawing the label. Each label sets page, title and paper
// source afresh. A printer whose job failed is forgotten, so the next label opens it anew.
class OpenPrinters {
public:
    // The open printer of that name, opened now when it is not; invalid when there is no such printer.
    static QPrinter& printer(const QString& name);
    // The paper source the printer opened with.
    static QPrinter::PaperSource openingPaperSource(const QString& name);
    static void forget(const QString& name);
};
