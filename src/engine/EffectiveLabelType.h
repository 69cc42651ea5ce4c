#pragma once

#include "engine/Station.h"

#include <QString>

namespace etiketpost::engine {

// The customer's label type with A to Z folded to lower case, "gennemsyn" in review mode, and "rfid_"
// in front while RFID labels are made. Empty when neither the customer nor review mode gives a type.
QString effectiveLabelType(const QString& labeltype, const LabelOptions& options);

} // namespace etiketpost::engine
