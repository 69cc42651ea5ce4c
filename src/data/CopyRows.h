#pragma once

#include "data/CopyLocation.h"
#include "data/Turn.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace etiketpost::data {

// A copy as the copy list shows it. A copy found without its order (the short shape) has only its id
// and material number.
struct ListedCopy {
    QVariant id;
    QString titel;
    QString materialenr;
    QString kundenr;
    QString isbn;
    QString faust;
};

// The copies a search found, in the shape it read them.
struct CopyListing {
    bool shortShape = false;
    std::vector<ListedCopy> copies;
};

// A copy row as the preparation reads it, with its order and order line where it has them; an empty
// column gives an empty text.
struct StoredCopy {
    QString id;
    QString materialenr;
    QString vksbarcode;
    CopyLocation location;
    QString k50;
    QString faust;         // the copy's own
    bool hasOrder = false; // a library order has the copy's order number
    QString orderCustomerNo;
    bool hasOrderLine = false;
    QString orderLineFaust;
    int rows = 1; // rows the read returned with order and order line; more than one when one is stored twice
};

// A copy's claim: the number to store while it holds the number and code it was read with.
struct CopyClaim {
    QString copyId;
    QString number;
    QString readNumber;
    QString readCode;
};

// What the copy's own order line says of its title, for the customer's title info on the label.
struct OrderLineTitle {
    QString titel;
    QString forfatter;
    QString dk5; // the copy's shelf mark
};

// A goods-flow label (VM label): the library order line whose copies came with it, and how many.
struct GoodsFlowLabel {
    QString orderNumber;
    QString orderLine;
    int copies = 0;
};

// What a goods-flow scan finds, read under the station's turn on the label.
struct GoodsFlowCopies {
    std::optional<GoodsFlowLabel> label; // nothing when no label or more than one has the code
    std::unique_ptr<Turn> turn;          // the station's turn on the label, held while this lives
    int claimed = 0;                     // copies claimed under the code, counted when none is to label
    CopyListing toLabel;                 // the claimed copies whose label is not out, then free ones
    QList<StoredCopy> stored;            // the same copies as the numbering reads them, in the same read

    bool heldElsewhere() const;
};

// A copy row the work-note import stores: a copy of the ERP, without a library order.
struct NewCopy {
    QString ordrenr;
    int ordrelinie = 0;
    QString copynr;
    QString materialenr;
    CopyLocation location;
    QString faust;
    QString brugtkundenr;
    QString brugtkundenavn;
    QString brugtlabeltype;
};

// A copy row that an earlier import of a work note left, with what tells which copy it was.
struct EarlierCopy {
    QString copynr;
    QString materialenr; // trimmed; never empty
    QString faust;
    QString brugtkundenr;
    CopyLocation location;
};

} // namespace etiketpost::data
