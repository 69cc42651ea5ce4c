#pragma once

#include "erp/ErpRows.h"
#include "station/WorkNoteCopyTable.h"

#include <QList>
#include <QString>
#include <optional>

namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data
namespace etiketpost::engine {
class CopyPreparationEngine;
class Operator;
class Station;
} // namespace etiketpost::engine
namespace etiketpost::erp {
class ErpQueries;
} // namespace etiketpost::erp

namespace etiketpost::station {

// "Søg arbejdsseddel": reads a work note's copies from the ERP, replaces the work note's copy rows in
// the order database, and labels each copy whose customer has a label type through the engine, with
// progress lines in the station's progress memo. A work note is stored as an order number without
// library order, so each copy is labelled for the customer the ERP names. All or nothing: every ERP
// row is read and checked first, the work note's rows are replaced in one transaction, and the labels
// are printed after it.
class WorkNoteImport {
public:
    WorkNoteImport(data::TDM& dm, erp::ErpQueries& erp, engine::CopyPreparationEngine& engine,
                   engine::Operator& op, engine::Station& station);

    // Imports the work note named by the scan field's text as the operator left it. An ERP or database
    // error, a text the order database cannot hold, or no number for a copy that needs one ends the
    // import before anything is changed; a print error ends it with every row stored and the labels
    // before it printed.
    void importWorkNote(const QString& scanFieldText, bool useCustomerTitleInfo);

private:
    // The copy rows to store, numbered: a bar code, the copy's number from an earlier import, or a new
    // number. Nothing when a number could not be taken (the operator is told why). A text the order
    // database cannot hold, or a bar code on two rows, raises a StationError naming the row.
    std::optional<QList<WorkNoteCopy>> readCopies(WorkNoteCopyTable& table, const QString& workNote,
                                                  const QList<erp::WorkNoteCopyRow>& rows);
    // The "Value Text" of the customer's last "ETIKETFILIAL1" setup row, or empty.
    QString branchText(const QString& customerNo);

    data::TDM& dm_;
    erp::ErpQueries& erp_;
    engine::CopyPreparationEngine& engine_;
    engine::Operator& operator_;
    engine::Station& station_;
};

} // namespace etiketpost::station
