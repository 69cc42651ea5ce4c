#pragma once

#include "labels/print/LabelPrinter.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace etiketpost::labels {

// What a back end is made with: the station's settings it reads its own part of.
struct PrinterKindSettings {
    int timeoutSeconds = 5; // how long one request to a printer or its print server may take
    QString configPath;     // the station's INI file; a back end reads its own section there
    QString printServer;    // a CUPS server ("host", "host:port" or a socket path); empty: the one the
                            // CUPS client names (CUPS_SERVER, else client.conf's ServerName and its port)
};

// One back end: the printers of its kind, with what they share (a print server's connection). Made
// for one thread and used there only.
class PrinterKind {
public:
    virtual ~PrinterKind() = default;

    // Where its printers are asked (a print server's socket, or host and port); empty for a back end
    // that has no server of its own.
    virtual QString address() const = 0;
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

// What a kind of printer is to the printer list.
enum class PrinterKindRole {
    PrintSystem,    // the platform's print system: one of them lists its printers first
    DirectPrinters, // printers of the station's own settings, listed after the print system's
};

// The back ends by kind name, as the program registers them (see StandardPrinterKinds): a new kind of
// printer is its own files and one registration.
class PrinterKinds {
public:
    void add(const QString& kind, PrinterKindRole role, PrinterKindFactory factory);
    // The kinds of a printer list: the print system named, then every kind of direct printers in the
    // order they were added, so that the positions stored for the print system's printers stay right.
    QStringList listedWith(const QString& printSystem) const;
    // A new back end of the kind; nothing for a kind not registered.
    std::unique_ptr<PrinterKind> make(const QString& kind, const PrinterKindSettings& settings) const;

private:
    struct Registered {
        QString kind;
        PrinterKindRole role;
        PrinterKindFactory factory;
    };
    std::vector<Registered> kinds_; // in the order added
};

} // namespace etiketpost::labels
