#pragma once

#include "data/OrderDatabaseSettings.h"

#include <QElapsedTimer>
#include <QHash>

namespace etiketpost::data {

// The listed servers that lately let a statement wait out the read time-out (a frozen machine, a cut
// cable), as all the connections of one station learn it: the first connection that waits for such a
// server spares the station's other connections their own wait, so a scan waits one read time-out, not
// one per connection.
class SilentServers {
public:
    // Server `server` (its place in the list) let a statement wait this long.
    void heardNothingFor(int server, const QElapsedTimer& waited, const OrderDatabaseSettings& settings);
    // True when the server was silent within the last while: a connection goes to another one first.
    bool isSilent(int server) const;

private:
    QHash<int, QElapsedTimer> since_;
};

} // namespace etiketpost::data
