#include "data/SessionLock.h"

#include "data/BoundQuery.h"
#include "data/StationError.h"

#include <QSqlQuery>

namespace etiketpost::data {

SessionLock::SessionLock(const QSqlDatabase& db, const QString& name, int waitSeconds)
    : db_(db), name_(QStringLiteral("etiketpost:") + name) {
    try {
        held_ = firstValue(db_, QStringLiteral("SELECT GET_LOCK(?, ?)"), {name_, waitSeconds}).toInt() == 1;
    } catch (const DatabaseError& error) {
        // The server refuses a wait that would close a circle of stations each waiting for a turn the next
        // one holds: the turn is another station's, as after a wait that ran out. The turns this
        // connection holds stay held.
        if (!error.isConflict())
            throw;
    }
}

SessionLock::~SessionLock() {
    // A connection lost meanwhile has let go already.
    if (!held_ || !db_.isOpen())
        return;
    try {
        runBound(db_, QStringLiteral("DO RELEASE_LOCK(?)"), {name_});
    } catch (const DatabaseError&) {
        // The connection went meanwhile: the server let go with it.
    }
}

} // namespace etiketpost::data
