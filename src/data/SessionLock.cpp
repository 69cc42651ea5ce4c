#include "data/SessionLock.h"

#include "data/BoundQuery.h"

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
    QSqlQuery release(db_);
    if (release.prepare(QStringLiteral("DO RELEASE_LOCK(?)"))) {
        release.addBindValue(name_);
        release.exec();
    }
}

} // namespace etiketpost::data
