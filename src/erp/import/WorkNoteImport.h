#pragma once

#include <QString>

class CopyPreparationEngine;
class ErpQueries;
class Operator;
class Station;
class TDM;

// "Søg arbejdsseddel": reads a work note's copies from the ERP, replaces the work note's copy rows in
// the order database, and labels each copy whose customer has a label type through the engine, with
// progress lines in the station's progress memo. A work note is stored as an order number without
// library order, so each copy is labelled for the customer the ERP names.
class WorkNoteImport {
public:
    WorkNoteImport(TDM& dm, ErpQueries& erp, CopyPreparationEngine& engine, Operator& op, Station& station);

    // Imports the work note named by the scan field's text as the operator left it. ERP, database and
    // print errors end the import where it stands; rows created and labelled until then stay.
    void importWorkNote(const QString& scanFieldText, bool useCustomerTitleInfo);

private:
    // The "Value Text" of the customer's last "ETIKETFILIAL1" setup row, or empty.
    QString branchText(const QString& customerNo);

    TDM& dm_;
    ErpQueries& erp_;
    CopyPreparationEngine& engine_;
    Operator& operator_;
    Station& station_;
};
