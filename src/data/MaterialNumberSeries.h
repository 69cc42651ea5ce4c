#pragma once

#include "data/OrderDatabaseSettings.h"
#include "data/TakenNumber.h"

#include <QSqlQuery>
#include <QString>
#include <optional>

namespace etiketpost::data {

// Takes material numbers from the series table under its write lock, on a server connection of its
// own (without auto-commit), so that two stations never hand out the same number. The connection and
// its two prepared statements are made on first use and kept. The connection waits for the lock only
// as long as the settings say, so a station frozen while holding it cannot stop the others for long.
class MaterialNumberSeries {
public:
    // The settings are read when the connection is opened; they must outlive this object.
    explicit MaterialNumberSeries(const OrderDatabaseSettings& settings);
    ~MaterialNumberSeries();
    MaterialNumberSeries(const MaterialNumberSeries&) = delete;
    MaterialNumberSeries& operator=(const MaterialNumberSeries&) = delete;

    // The next number of the named series, else of the shared one, with its check digit; or why none
    // could be taken. Never leaves the table locked, and never throws.
    TakenNumber take(const QString& seriesName);
    // Takes the table lock as a take does and lets go of it at once, taking no number: Failure::None
    // when this station may take numbers, else LockTimeout or ServerError with the server's text.
    // Never leaves the table locked, and never throws.
    TakenNumber::Failure tryLock(QString& serverText);

private:
    QSqlDatabase connection();
    TakenNumber takeOnce(const QString& seriesName, bool& connectionLost);
    TakenNumber takeUnderLock(const QString& seriesName);
    bool pickUsable(const QSqlDatabase& db, const QString& seriesName);
    void forgetConnection();

    const OrderDatabaseSettings& settings_;
    QString name_;
    std::optional<QSqlQuery> pick_;
    std::optional<QSqlQuery> increment_;
};

} // namespace etiketpost::data
