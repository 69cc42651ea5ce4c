#include "board/OrderDatabaseReader.h"

#include "board/ProductionReading.h"
#include "board/ReadOnlyUser.h"
#include "board/SeriesReading.h"
#include "board/SpineReading.h"
#include "board/WaitingCopiesReading.h"
#include "data/BoundQuery.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StationError.h"

#include <QElapsedTimer>

namespace etiketpost::board {

namespace {

// The seven days' rates move little within a few minutes.
constexpr int ratesMaxAgeSeconds = 300;

} // namespace

OrderDatabaseReader::OrderDatabaseReader(const data::OrderDatabaseSettings& settings, int waitingCopiesShown)
    : settings_(settings), waitingCopiesShown_(waitingCopiesShown),
      name_(data::uniqueConnectionName(QStringLiteral("board"))) {
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
}

OrderDatabaseReader::~OrderDatabaseReader() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

void OrderDatabaseReader::connect() {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (db.isOpen())
        return;
    data::openOrderDatabase(db, settings_);
    const QStringList privileges = writePrivileges(db);
    if (!privileges.isEmpty()) {
        db.close();
        throw WritingUserError(writingUserRefusal(settings_.user, privileges));
    }
    // Reading only, whatever the grants become while the board runs.
    data::runFixed(db, QStringLiteral("SET SESSION TRANSACTION READ ONLY"));
}

DatabaseView OrderDatabaseReader::read() {
    QElapsedTimer answer;
    answer.start();
    connect();
    const QSqlDatabase db = QSqlDatabase::database(name_, false);
    DatabaseView view;
    // The server stamps klargjort with its own clock, so its day is the board's day and its zone the
    // board's zone.
    QSqlQuery clock =
        data::runBound(db, QStringLiteral("SELECT NOW(), TIMESTAMPDIFF(SECOND, UTC_TIMESTAMP(), NOW())"));
    if (clock.next()) {
        view.readAt = clock.value(0).toDateTime();
        view.utcOffsetSeconds = clock.value(1).toInt();
    }
    const QDate today = view.readAt.date();
    view.production = productionOf(today, countDayAndWeek(db, today), weekAgo(db, today));
    view.preparedSinceStart = preparedBefore(db, today) + view.production.todayTotal;
    view.waiting = readWaitingCopies(db, waitingCopiesShown_);
    view.series = withWorkingDaysLeft(readActiveSeries(db), seriesRates(db, view.readAt));
    view.spine = readSpine(db);
    view.answerSeconds = static_cast<double>(answer.nsecsElapsed()) / 1e9;
    return view;
}

// A week ago's copies were all stamped then: counted once for each day.
const DayCounts& OrderDatabaseReader::weekAgo(const QSqlDatabase& db, const QDate& today) {
    const QDate day = today.addDays(-7);
    if (day != weekAgoDay_) {
        weekAgo_ = countDayAndWeek(db, day);
        weekAgoDay_ = day;
    }
    return weekAgo_;
}

// The days before today since the first reading, counted once each time the day turns: copies stamped
// late on the day before are counted then.
qint64 OrderDatabaseReader::preparedBefore(const QSqlDatabase& db, const QDate& today) {
    if (firstDay_.isValid() && today > countedUntil_) {
        preparedBeforeToday_ +=
            data::firstValue(
                db, QStringLiteral("SELECT COUNT(*) FROM eksemplar WHERE klargjort >= ? AND klargjort < ?"),
                {countedUntil_.startOfDay(), today.startOfDay()})
                .toLongLong();
        countedUntil_ = today;
    }
    if (!firstDay_.isValid())
        firstDay_ = countedUntil_ = today;
    return preparedBeforeToday_;
}

const SeriesRates& OrderDatabaseReader::seriesRates(const QSqlDatabase& db, const QDateTime& now) {
    if (!ratesReadAt_.isValid() || ratesReadAt_.secsTo(now) > ratesMaxAgeSeconds || now < ratesReadAt_) {
        rates_ = readSeriesRates(db, now);
        ratesReadAt_ = now;
    }
    return rates_;
}

} // namespace etiketpost::board
