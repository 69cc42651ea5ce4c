#pragma once

#include "station/StationSession.h"

#include <memory>

namespace etiketpost::app {

// The station's session the windows start with. It holds the station's journal of labels in flight for
// the whole run, so a journal that another station holds refuses the start: the error box names the file,
// and there is no session.
std::unique_ptr<station::StationSession> sessionForStart(const station::StationParts& parts,
                                                         const station::StationConfig& config,
                                                         bool showLookupStatement);

} // namespace etiketpost::app
