#pragma once

#include "labels/print/LabelPrinter.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace etiketpost::labels {

// What a back end is made with: the station's settings it reads its own part of.
struct PrinterKindSettings {
    int timeoutSeconds = 5; // how long one request to a printer or its print server may take
    QString configPath;     // the station's INI file; a back end reads its own section there
};

// One back end: the printers of its kind, with what they share (a print server's connection). Made
// for one thread and used there only.
class PrinterKind {
public:
    virtual ~PrinterKind() = default;

    // Why the back end cannot be asked at all (its print server does not answer), naming where it asked;
    // nothing when it answers, whether it has printers or not.
    virtual std::optional<QString> silence() = 0;
    // Its printers now, in the order its platform lists them, read afresh; the objects live until the
    // next call or the kind's end.
    virtual std::vector<LabelPrinter*> printers() = 0;
    // Its default printer's name, empty when it has none.
    virtual QString defaultPrinterName() = 0;
    // Why it cannot tell when a label has printed (a print server that keeps no job history), with what
    // to set; nothing when it can.
    virtual std::optional<QString> cannotFollowLabels() = 0;
};

using PrinterKindFactory = std::function<std::unique_ptr<PrinterKind>(const PrinterKindSettings&)>;

// The back ends by kind name, as the program registers them (see StandardPrinterKinds): a new kind of
// printer is its own files and one registration.
class PrinterKinds {
public:
    void add(const QString& kind, PrinterKindFactory factory);
    QStringList names() const;
    // A new back end of the kind; nothing for a kind not registered.
    std::unique_ptr<PrinterKind> make(const QString& kind, const PrinterKindSettings& settings) const;

private:
    std::map<QString, PrinterKindFactory> factories_;
};

} // namespace etiketpost::labels
