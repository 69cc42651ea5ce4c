#pragma once

#include "data/MaterialNumberSeries.h"
#include "data/NodeLocks.h"
#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseSettings.h"
#include "data/Turn.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace etiketpost::data {

// The data module: the order-database connection that every window's queries use, a second
// connection of its own that takes material numbers under the table lock, and the shared services.
// Created once, before any window, with the connection still closed.
class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(const OrderDatabaseSettings& settings, QObject* parent = nullptr);
    ~TDM() override;

    const OrderDatabaseSettings& settings() const { return settings_; }

    // Sets the host (at most 255 characters) and opens the connection if it is not open yet. A failed
    // connection throws DatabaseError with the client's text.
    void ConnectOrderDatabase(const QString& host);
    // The main (auto-commit) connection, for every query of the program. A connection that failed at
    // start-up, was found lost by a statement, or no longer answers after a pause is opened again
    // here, where several servers are listed on the next one first; when none answers, DatabaseError
    // with the client's text.
    QSqlDatabase connection() const;
    // The same connection as it stands, open or not, for a model that keeps it from the start; the
    // next connection() opens it again when needed.
    QSqlDatabase connectionHandle() const;
    // A command's error, as the operator reads it. A statement of the main connection that lost its server
    // is told in the station's words naming the server; a server that let it wait out the read time-out is
    // found silent, so that the station's connections go to another server first. Nothing for any other
    // error, which is told as it stands.
    std::optional<DatabaseError> lostServerInStationWords(const DatabaseError& error) const;

    // The copy's own order line as a label text: its classification (not "sk"), author and title.
    QString CopyBibText(const QString& copyId);
    // The next number of the named series (else the shared one) with its check digit, or why there
    // is none. Never leaves the series table locked, and never throws.
    TakenNumber TakeMaterialNumber(const QString& seriesName);
    // `count` consecutive numbers at once, under one lock of the series, when the series holds them all.
    TakenNumbers TakeMaterialNumbers(const QString& seriesName, int count);
    // The station's turn on a piece of work (a goods-flow label), as the server allows it: a named lock of
    // the one server, or a majority of a cluster's members. Throws DatabaseError, or on a cluster
    // StationError when the nodes the station reaches cannot make a majority.
    std::unique_ptr<Turn> TakeTurn(const QString& name);
    // Numbers left in the shared series (several series can hold more than 32 bits count).
    qint64 RemainingNumbers();
    // True and value set when the setting exists; otherwise value keeps the caller's default.
    bool GetSetting(const QString& name, QString& value);

private:
    OrderDatabaseSettings settings_;
    // What every connection of the station learnt of silent servers.
    mutable SilentServers silent_;
    QString mainName_;
    // Time since the main connection last served a statement.
    mutable QElapsedTimer idle_;
    // The main connection was open when it was handed out last: a failure found it closed since was one
    // of its statements'.
    mutable bool handedOut_ = false;
    // Which listed server the main connection is on.
    mutable ServerChoice server_;
    MaterialNumberSeries series_;
    NodeLocks nodeLocks_;
};

// How the station words the numbers left in the shared series: "1234 numre tilbage".
QString remainingNumbersText(qint64 remaining);

} // namespace etiketpost::data
