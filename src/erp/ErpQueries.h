#pragma once

#include "erp/ErpRows.h"
#include "erp/ErpStatements.h"

#include <QList>
#include <QString>
#include <optional>

namespace etiketpost::erp {

class ErpConnection;

// The ERP look-ups of the work-note import and the spine window, on the connection of the window
// that runs them. Every value is bound. Each look-up reads its rows to the end before it returns,
// so the next one can run on the same connection while the caller walks the rows (SQL Server keeps
// one open result per connection). Rows come in the order the ERP gives them. A connection or query
// error throws DatabaseError naming the server, with the driver's text; an ERP that does not answer
// within the time-outs, ErpSilentError.
class ErpQueries {
public:
    explicit ErpQueries(ErpConnection& connection);

    const ErpStatements& statements() const { return statements_; }

    // The preparation setup of the items with this faust number (key under 13 characters) or ISBN.
    QList<ItemPreparationRow> itemPreparation(const QString& key);
    // The first print value of a print code under a preparation code, if there is one.
    std::optional<PrintValue> printValue(const QString& printCode, const QString& prepCode);
    // The summed quantity of the work note's sales lines; 0 when it has none.
    double workNoteQuantity(const QString& workNote);
    // The work note's sales lines with their items' preparation setup.
    QList<WorkNoteItemRow> workNoteItems(const QString& workNote);
    // The copies of the work note's order lines ("Order Type" beginning with "O").
    QList<WorkNoteCopyRow> workNoteCopies(const QString& workNote);
    // The customer's own preparation setup.
    QList<CustomerPreparationRow> customerPreparation(const QString& customerNo);

private:
    ErpConnection& connection_;
    ErpStatements statements_;
};

} // namespace etiketpost::erp
