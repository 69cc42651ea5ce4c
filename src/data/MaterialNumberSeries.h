#pragma once

#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseSettings.h"
#include "data/TakenNumber.h"

#include <QSqlDatabase>
#include <QString>

namespace etiketpost::data {

// Takes material numbers from the series table on a server connection of its own, so that two stations
// never hand out the same number. On a single server a number is taken under the table's write lock, on a
// connection without auto-commit. A cluster node takes no table lock for the whole cluster, so there a
// number is taken in one transaction of one statement that reads the series row under its row lock, moves
// it on and commits; when another node's station committed first it is tried again after a short random
// pause, a bounded number of times. A number is used only once its commit was answered. The connection
// is made on first use and kept; a lost connection is opened again on the next listed server. The connection waits for a lock only
// as long as the settings say, so a station frozen while holding it cannot stop the others for long.
class MaterialNumberSeries {
public:
    // The settings are read when the connection is opened; they and `silent`, which this series and the
    // station's other connections share, must outlive this object.
    MaterialNumberSeries(const OrderDatabaseSettings& settings, SilentServers& silent);
    ~MaterialNumberSeries();
    MaterialNumberSeries(const MaterialNumberSeries&) = delete;
    MaterialNumberSeries& operator=(const MaterialNumberSeries&) = delete;

    // The next number of the named series, else of the shared one, with its check digit; or why none
    // could be taken. Never leaves the table locked, and never throws.
    TakenNumber take(const QString& seriesName);
    // `count` consecutive numbers of one series, taken at once as one is taken: of the named series (else
    // the shared one, as for one number) when the series it takes from holds them all, else none (UsedUp).
    TakenNumbers takeSeveral(const QString& seriesName, int count);
    // Takes the series' lock as a take does and lets go of it at once, taking no number: Failure::None
    // when this station may take numbers, else LockTimeout or ServerError with the server's text.
    // Never leaves the table locked, and never throws.
    TakenNumber::Failure tryLock(QString& serverText);

    // The numbers the usable shared series have left, as one number: what the station shows. A take
    // reads it as well, just after moving the series on.
    static const QString& sharedNumbersLeftStatement();

private:
    QSqlDatabase connection();
    TakenNumbers takeOnce(const QString& seriesName, int count, bool& connectionLost);
    TakenNumbers takeUnderTableLock(const QSqlDatabase& db, const QString& seriesName, int count,
                                    bool& connectionLost);
    TakenNumbers takeInOneStatement(const QSqlDatabase& db, const QString& seriesName, int count,
                                    bool& connectionLost);
    TakenNumbers moveOnInOneStatement(const QSqlDatabase& db, const QString& seriesName, int count);
    void forgetConnection();

    const OrderDatabaseSettings& settings_;
    SilentServers& silent_;
    QString name_;
    ServerChoice server_;
};

} // namespace etiketpost::data
