#include "SeriesLockProbe.h"

#include "data/BoundQuery.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StationError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

using namespace etiketpost;

namespace {

// A connection of the probe's own, closed and forgotten whatever happens, so that a failed probe
// never leaves the table locked behind it.
class ProbeConnection {
public:
    explicit ProbeConnection(const data::OrderDatabaseSettings& settings)
        : name_(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
        data::openOrderDatabase(db, settings);
    }
    ~ProbeConnection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

} // namespace

bool seriesTableHeldElsewhere(const data::OrderDatabaseSettings& settings) {
    ProbeConnection probe(settings);
    data::runBound(probe.db(), QStringLiteral("SET SESSION lock_wait_timeout = 1"));
    QSqlQuery lock(probe.db());
    if (!lock.exec(QStringLiteral("LOCK TABLES sekvensnr WRITE"))) {
        if (lock.lastError().nativeErrorCode() != QStringLiteral("1205")) // lock wait timeout
            throw data::DatabaseError(lock.lastError().text());
        return true;
    }
    data::runBound(probe.db(), QStringLiteral("UPDATE sekvensnr SET naeste = naeste"));
    data::runBound(probe.db(), QStringLiteral("UNLOCK TABLES"));
    return false;
}
