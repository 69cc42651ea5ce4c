#pragma once

#include "station/StationConfig.h"

#include <QString>
#include <optional>

namespace etiketpost::app {

// The configuration the windows start with. A file the station cannot use as written is refused with
// the error box, which names every problem as --check does: the station never runs on defaults put
// in place of what the file says.
std::optional<station::StationConfig> configForStart(const QString& path);

} // namespace etiketpost::app
