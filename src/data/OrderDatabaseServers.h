#pragma once

#include "data/OrderDatabaseSettings.h"

#include <QList>
#include <QString>

namespace etiketpost::data {

// One server the station may reach the order database on.
struct OrderDatabaseServer {
    QString host; // empty with a local socket
    int port = 3306;
};

// The servers the settings name, in their order: the host setting may list several, separated by commas,
// each with its own port after a colon ("db1,db2,db3:3307"), for a database that runs as a cluster. A
// local socket, when set, is the one server.
QList<OrderDatabaseServer> orderDatabaseServers(const OrderDatabaseSettings& settings);

} // namespace etiketpost::data
