#pragma once

#include "data/CopyRows.h"
#include "engine/CopyLabelRecord.h"
#include "engine/CustomerLabelProfile.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace etiketpost::engine {

// The copy as labelled with its order and order line; with a customer number, the copy alone,
// labelled for that customer with its own faust. Nothing when the copy lacks the order or order line
// it is labelled with.
std::optional<CopyLabelRecord> copyLabelRecord(const data::StoredCopy& copy, const QString& customerNo);

// The label settings of the customer.
CustomerLabelProfile readCustomerLabelProfile(const QSqlDatabase& db, const QString& kundenr);

} // namespace etiketpost::engine
