#pragma once

#include <QString>

namespace etiketpost::erp {

// Rows of the ERP queries, read as text the way the station uses them.

// An item's preparation setup.
struct ItemPreparationRow {
    QString faust;
    QString prepCode;
    QString valueCode;
    QString valueText;
};

// How a preparation code prints: a colour ("PFARVE") or a spine thickness ("TYKKELSE").
struct PrintValue {
    QString color;
    QString textColor;
    QString bookBackWidth;
    QString bookBackFont;
};

// A sales line of a work note with the preparation setup of its item.
struct WorkNoteItemRow {
    QString prepCode;
    QString valueType;
    QString valueText;
    QString valueCode;
    double quantity = 0;
    QString faust;
};

// One copy of a work note, to become one copy row of the order database.
struct WorkNoteCopyRow {
    QString sellToCustomerNo;
    QString materialNo;
    QString barCode;
    QString collectionCode10;
    QString collectionCode20;
    QString collectionCode30;
    QString collectionCode40;
    QString faust;
};

// A customer's preparation setup, e.g. the branch text "ETIKETFILIAL1".
struct CustomerPreparationRow {
    QString prepCode;
    QString valueText;
};

} // namespace etiketpost::erp
