#pragma once

#include "data/CopyRows.h"
#include "engine/CopyLabelRecord.h"

#include <QString>
#include <optional>

namespace etiketpost::engine {

// The copy as labelled with its order and order line; with a customer number, the copy alone,
// labelled for that customer with its own faust. Nothing when the copy lacks the order or order line
// it is labelled with.
std::optional<CopyLabelRecord> copyLabelRecord(const data::StoredCopy& copy, const QString& customerNo);

} // namespace etiketpost::engine
