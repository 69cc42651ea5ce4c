#include "data/SilentServers.h"

namespace etiketpost::data {

namespace {

// How long a silent server is asked last: long enough that a frozen node costs a scan now and then, not
// every scan; short enough that a node back in service is used again soon.
constexpr qint64 silentForMs = 30000;

} // namespace

void SilentServers::heardNothingFor(int server, const QElapsedTimer& waited,
                                    const OrderDatabaseSettings& settings) {
    // A connection the server dropped answers at once; one that waited out half the read time-out or more
    // met a server that does not answer.
    if (waited.elapsed() >= qint64(settings.readTimeoutSeconds) * 1000 / 2)
        since_[server].start();
}

bool SilentServers::isSilent(int server) const {
    const auto it = since_.constFind(server);
    return it != since_.constEnd() && !it->hasExpired(silentForMs);
}

} // namespace etiketpost::data
