#pragma once

#include "data/Turn.h"

#include <QSqlDatabase>
#include <QString>

namespace etiketpost::data {

// A named lock on the order database's server, held by one connection until it is released or the
// connection ends, so a station that stops lets go by itself. Stations use it to take turns on one
// piece of work without a table of their own in the shared database. A lock of one server: on a cluster
// each node keeps its own (NodeLocks).
class SessionLock : public Turn {
public:
    // Waits at most `waitSeconds` for the lock named `name`; a wait the server refuses as a deadlock is
    // another station's turn. Throws DatabaseError for any other error.
    SessionLock(const QSqlDatabase& db, const QString& name, int waitSeconds);
    ~SessionLock() override;
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    // False when another connection held the lock for the whole wait.
    bool held() const override { return held_; }

private:
    QSqlDatabase db_;
    QString name_;
    bool held_ = false;
};

} // namespace etiketpost::data
