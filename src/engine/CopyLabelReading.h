#pragma once

#include "engine/CopyLabelRecord.h"
#include "engine/CustomerLabelProfile.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace etiketpost::engine {

// The copy with its order and order line; with a customer number, the copy alone, labelled for that
// customer with its own faust. Nothing when no row is found.
std::optional<CopyLabelRecord> readCopyLabelRecord(const QSqlDatabase& db, const QString& copyId,
                                                   const QString& customerNo);

// The label settings of the customer.
CustomerLabelProfile readCustomerLabelProfile(const QSqlDatabase& db, const QString& kundenr);

} // namespace etiketpost::engine
