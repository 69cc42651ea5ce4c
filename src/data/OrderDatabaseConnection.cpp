#include "OrderDatabaseConnection.h"

#include "StationError.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QStringList>

QString uniqueConnectionName(const QString& role) {
    static QAtomicInteger<int> counter;
    return QStringLiteral("etiketpost-%1-%2").arg(role).arg(counter.fetchAndAddRelaxed(1));
}

void openOrderDatabase(QSqlDatabase& db, const OrderDatabaseSettings& settings, Reconnect reconnect) {
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    QStringList options;
    if (reconnect == Reconnect::AfterDrop)
        options << QStringLiteral("MYSQL_OPT_RECONNECT=1");
    if (!settings.socket.isEmpty()) {
        options << QStringLiteral("UNIX_SOCKET=%1").arg(settings.socket);
        db.setHostName(QStringLiteral("localhost"));
    } else {
        db.setHostName(settings.host);
        db.setPort(settings.port);
    }
    db.setConnectOptions(options.join(u';'));
    if (!db.open())
        throw DatabaseError(db.lastError().text());
}
