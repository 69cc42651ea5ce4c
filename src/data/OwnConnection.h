#pragma once

#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseSettings.h"
#include "data/SilentServers.h"

#include <QSqlDatabase>
#include <QString>

namespace etiketpost::data {

// A connection to the order database of one object's own, beside the main one, for work that goes on
// on a thread of its own. Qt's connections belong to the thread that adds them, so it is added and opened
// when first asked for, on the thread that uses it, and opened again after it was lost (on the next
// listed server first); it is closed and removed with the object, which ends on that same thread.
class OwnConnection {
public:
    // The silent servers the station's other connections found are passed over first; they must outlive
    // this object.
    OwnConnection(const OrderDatabaseSettings& settings, const SilentServers& silent, const QString& role);
    ~OwnConnection();
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;

    // The connection, open; throws DatabaseError with the client's text when no server answers.
    QSqlDatabase connection();

private:
    const OrderDatabaseSettings settings_;
    const QString name_;
    bool added_ = false;
    ServerChoice server_;
};

} // namespace etiketpost::data
