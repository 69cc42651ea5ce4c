#pragma once

#include "board/BoardViews.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <memory>
#include <optional>

namespace etiketpost::board {

// How old one source's last answer is.
struct ReadingAge {
    QDateTime answeredAt; // by the board's clock; unset before the first answer
    qint64 seconds = 0;
    bool stale = true; // no answer yet, or older than its source's readings should be
};

// What the board knows at one moment, as every page, chart and metric shows it.
struct BoardSnapshot {
    QDateTime now;
    // The last reading the order database answered; null before the first one.
    std::shared_ptr<const DatabaseView> database;
    // Why the database does not answer now, in the board's words; empty while it does.
    QString databaseProblem;
    ReadingAge databaseAge;
    QList<PrintServerView> printServers;
    bool printServersRead = false;
    ReadingAge printersAge;
    std::optional<PlotterFolderView> plotterFolder;
    ReadingAge plotterFolderAge;
};

// The latest readings, written by the reading threads and read by the web server's threads.
class BoardState {
public:
    // A reading that has not answered for longer than `stalledAfterSeconds` is a database that does not
    // answer; a source whose last answer is older than `staleAfterSeconds` shows greyed.
    BoardState(int stalledAfterSeconds, int staleAfterSeconds)
        : stalledAfterSeconds_(stalledAfterSeconds), staleAfterSeconds_(staleAfterSeconds) {}

    void databaseReadingStarted(const QDateTime& now);
    void databaseAnswered(DatabaseView view, const QDateTime& now);
    void databaseFailed(const QString& error);
    void printServersRead(QList<PrintServerView> servers, const QDateTime& now);
    void plotterFolderRead(PlotterFolderView folder, const QDateTime& now);
    // The folder the last database reading named (PlotSavePath); unset before the first one.
    std::optional<QString> plotterFolder() const;

    BoardSnapshot snapshot(const QDateTime& now) const;
    // Grows with every reading written: an answer made from the state is the same while it and the
    // second stay.
    quint64 generation() const;

private:
    ReadingAge ageOf(const QDateTime& answeredAt, const QDateTime& now) const;

    const int stalledAfterSeconds_;
    const int staleAfterSeconds_;
    mutable QMutex mutex_;
    std::shared_ptr<const DatabaseView> database_;
    QDateTime databaseAnsweredAt_;
    QString databaseError_;
    QDateTime readingSince_; // unset while no reading is under way
    QList<PrintServerView> printServers_;
    QDateTime printersAnsweredAt_;
    std::optional<PlotterFolderView> plotterFolder_;
    QDateTime plotterFolderAnsweredAt_;
    quint64 generation_ = 0;
};

} // namespace etiketpost::board
