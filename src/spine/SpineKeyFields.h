#pragma once

#include <QString>

namespace etiketpost::erp {
class ErpQueries;
} // namespace etiketpost::erp

namespace etiketpost::spine {

// What "Tilføj" reads from the key and count fields.
struct SpineKeyFields {
    QString key;
    QString count;
};

// A key shorter than a faust number is a work note of the ERP: when the ERP knows its item lines,
// the key becomes the faust number of the first and the count the quantity of all its sales lines.
// Otherwise the fields stay as they are. Throws DatabaseError.
SpineKeyFields resolveWorkNote(erp::ErpQueries& erp, const SpineKeyFields& fields);

// The count as a whole number; 1 when it is not one.
int jobCount(const QString& count);

} // namespace etiketpost::spine
