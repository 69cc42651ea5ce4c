#pragma once

#include "labels/print/PrinterKinds.h"
#include "labels/print/PrinterList.h"

#include <memory>
#include <vector>

namespace etiketpost::labels {

// The printer list: the printers of the kinds in use, one kind after another in the order given (the
// platform's print system first, so that the positions the choices stored before stay right). Made for
// one thread: the station has one, the job follower its own.
class Printers {
public:
    Printers(const PrinterKinds& registered, const QStringList& kindsInUse,
             const PrinterKindSettings& settings);

    // Where the first kind in use that has a print server asks it; empty when none has.
    QString address() const;
    // Why a kind in use cannot be asked at all; nothing when every kind answers.
    std::optional<QString> silence();
    // Why a kind in use cannot tell when a label has printed, with what to set; nothing when all can.
    std::optional<QString> cannotFollowLabels();
    // The names in list order with the default printer, read afresh.
    PrinterList list();
    // The printer of that name as the last list() or find() read it, asked afresh when not known; nullptr
    // when no kind has it.
    LabelPrinter* find(const QString& name);

private:
    std::vector<LabelPrinter*> read();

    std::vector<std::unique_ptr<PrinterKind>> kinds_;
    std::vector<LabelPrinter*> listed_; // as the last reading listed them
};

} // namespace etiketpost::labels
