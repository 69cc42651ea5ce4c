#pragma once

#include "board/BoardViews.h"
#include "board/ProductionReading.h"
#include "board/SeriesReading.h"
#include "data/OrderDatabaseSettings.h"

#include <QSqlDatabase>
#include <QString>

namespace etiketpost::board {

// A user that may write: the board must not run with it.
class WritingUserError : public std::runtime_error {
public:
    explicit WritingUserError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The board's connection to the order database and one reading of everything the page shows. Lives on
// one thread: the connection is made, used and closed there. What changes slowly is read less often:
// last week's counts once a day, the series' seven-day rates every few minutes.
class OrderDatabaseReader {
public:
    // The settings must outlive the reader.
    explicit OrderDatabaseReader(const data::OrderDatabaseSettings& settings, int waitingCopiesShown = 500);
    ~OrderDatabaseReader();
    OrderDatabaseReader(const OrderDatabaseReader&) = delete;
    OrderDatabaseReader& operator=(const OrderDatabaseReader&) = delete;

    // Opens the connection when it is not open, and checks that its user may only read; a user that may
    // write throws WritingUserError, a server that does not answer DatabaseError.
    void connect();
    // Everything the page shows from the database; connects first when needed. A failure throws
    // DatabaseError with the server's text (or WritingUserError), and a lost connection is opened again
    // at the next reading.
    DatabaseView read();

private:
    const DayCounts& weekAgo(const QSqlDatabase& db, const QDate& today);
    const SeriesRates& seriesRates(const QSqlDatabase& db, const QDateTime& now);
    qint64 preparedBefore(const QSqlDatabase& db, const QDate& today);

    const data::OrderDatabaseSettings& settings_;
    int waitingCopiesShown_;
    QString name_;
    QDate weekAgoDay_;
    DayCounts weekAgo_;
    QDateTime ratesReadAt_;
    SeriesRates rates_;
    QDate firstDay_;     // of the first reading
    QDate countedUntil_; // the days before it are in preparedBeforeToday_
    qint64 preparedBeforeToday_ = 0;
};

} // namespace etiketpost::board
