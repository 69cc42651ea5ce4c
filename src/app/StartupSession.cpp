#include "app/StartupSession.h"

#include "data/StationError.h"
#include "ui/ErrorBox.h"

namespace etiketpost::app {

std::unique_ptr<station::StationSession> sessionForStart(const station::StationParts& parts,
                                                         const station::StationConfig& config,
                                                         bool showLookupStatement) {
    try {
        return std::make_unique<station::StationSession>(parts, config, showLookupStatement);
    } catch (const data::StationError& refused) {
        ui::ErrorBox::show(refused.text());
        return nullptr;
    }
}

} // namespace etiketpost::app
