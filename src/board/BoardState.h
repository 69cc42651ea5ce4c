#pragma once

#include "board/BoardViews.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <memory>

namespace etiketpost::board {

// What the board knows at one moment, as every page, chart and metric shows it.
struct BoardSnapshot {
    // The last reading the order database answered; null before the first one.
    std::shared_ptr<const DatabaseView> database;
    // Why the database does not answer now, in the board's words; empty while it does.
    QString databaseProblem;
    QList<PrintServerView> printServers;
    bool printServersRead = false;
};

// The latest readings, written by the reading threads and read by the web server's thread.
class BoardState {
public:
    // A reading that has not answered for longer than this is a database that does not answer.
    explicit BoardState(int stalledAfterSeconds) : stalledAfterSeconds_(stalledAfterSeconds) {}

    void databaseReadingStarted(const QDateTime& now);
    void databaseAnswered(DatabaseView view);
    void databaseFailed(const QString& error);
    void printServersRead(QList<PrintServerView> servers);

    BoardSnapshot snapshot(const QDateTime& now) const;

private:
    const int stalledAfterSeconds_;
    mutable QMutex mutex_;
    std::shared_ptr<const DatabaseView> database_;
    QString databaseError_;
    QDateTime readingSince_; // unset while no reading is under way
    QList<PrintServerView> printServers_;
    bool printServersRead_ = false;
};

} // namespace etiketpost::board
