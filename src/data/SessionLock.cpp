#include "data/SessionLock.h"

#include "data/BoundQuery.h"
#include "data/StationError.h"

#include <QSqlQuery>

namespace etiketpost::data {

SessionLock::SessionLock(const QSqlDatabase& db, const QString& name, int waitSeconds)
    : db_(db), name_(QStringLiteral("etiketpost:") + name) {
    held_ = firstValue(db_, QStringLiteral("SELECT GET_LOCK(?, ?)"), {name_, waitSeconds}).toInt() == 1;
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
