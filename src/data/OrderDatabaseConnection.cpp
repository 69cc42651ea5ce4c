#include "OrderDatabaseConnection.h"

#include "StationError.h"

#include <QAtomicInteger>
#include <QSqlError>

QString uniqueConnectionName(const QString& role) {
    static QAtomicInteger<int> counter;
    return QStringLiteral("etiketpost-%1-%2").arg(role).arg(counter.fetchAndAddRelaxed(1));
}

void openOrderDatabase(QSqlDatabase& db, const OrderDatabaseSettings& settings) {
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    if (!settings.socket.isEmpty()) {
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=%1").arg(settings.socket));
        db.setHostName(QStringLiteral("localhost"));
    } else {
        db.setHostName(settings.host);
        db.setPort(settings.port);
    }
    if (!db.open())
        throw DatabaseError(db.lastError().text());
}
