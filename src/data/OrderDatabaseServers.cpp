/*
 * Turns the connection settings into the list of servers to try. The list is never empty, which
 * callers rely on when they take an index modulo its size.
 */
#include "data/OrderDatabaseServers.h"

#include <QStringList>

namespace etiketpost::data {

QList<OrderDatabaseServer> orderDatabaseServers(const OrderDatabaseSettings& settings) {
    if (!settings.socket.isEmpty())
        return {OrderDatabaseServer{}};
    QList<OrderDatabaseServer> servers;
    for (const QString& entry : settings.host.split(u',', Qt::SkipEmptyParts)) {
        OrderDatabaseServer server{entry.trimmed(), settings.port};
        const qsizetype colon = server.host.lastIndexOf(u':');
        bool numeric = false;
        // A port counts only after a host and from 1 to 65535: "db3:3307" gives db3 and 3307,
        // while "db3:x" stays whole and keeps the common port.
        const int port = colon > 0 ? server.host.mid(colon + 1).toInt(&numeric) : 0;
        if (numeric && port > 0 && port <= 65535) {
            server.port = port;
            server.host.truncate(colon);
        }
        if (!server.host.isEmpty())
            servers.append(server);
    }
    // No host at all: the client's own default, the local server.
    if (servers.isEmpty())
        servers.append(OrderDatabaseServer{settings.host.trimmed(), settings.port});
    return servers;
}

} // namespace etiketpost::data
