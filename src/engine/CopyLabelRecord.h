#pragma once

#include "data/CopyLocation.h"

#include <QString>

namespace etiketpost::engine {

// The copy as the engine labels it: every value as stored, an empty column giving an empty text.
struct CopyLabelRecord {
    QString id;
    QString materialenr;
    data::CopyLocation location;
    QString k50;
    QString kundenr;  // the ordering customer, or the customer the caller named
    QString faust;    // of the order line, or the copy's own when the caller named the customer
    int copyRows = 1; // rows the copy query returned; the classification alarm looks at it
};

} // namespace etiketpost::engine
