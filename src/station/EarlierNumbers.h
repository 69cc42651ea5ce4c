#pragma once

#include "data/CopyRows.h"
#include "station/WorkNoteCopyTable.h"

#include <QList>

namespace etiketpost::station {

// A work note imported again: each of its copies without a bar code keeps the number of the copy it was at
// the earlier import, so that its label comes out as before; the copies left over get new numbers. A copy
// is known again by everything the ERP says of it (copy number, customer, faust, collection codes); copies
// the ERP describes alike are alike, and are matched first with first. A copy whose description changed is
// known by its copy number alone where that number stands on it alone and on one earlier copy alone.
// Anything less plain keeps no number. No number goes to two copies: not one a bar code of the work note
// carries, and not one that an older import left on two copies.
void keepEarlierNumbers(QList<WorkNoteCopy>& copies, const QList<data::EarlierCopy>& earlier);

} // namespace etiketpost::station
