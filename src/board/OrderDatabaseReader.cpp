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
    // The server stamps klargjort with its own clock, so its day is the board's day.
    view.readAt = data::firstValue(db, QStringLiteral("SELECT NOW()")).toDateTime();
    view.production = readProduction(db, view.readAt.date());
    view.waiting = readWaitingCopies(db, waitingCopiesShown_);
    view.series = readSeries(db, view.readAt);
    view.spine = readSpine(db);
    view.answerSeconds = static_cast<double>(answer.nsecsElapsed()) / 1e9;
    return view;
}

} // namespace etiketpost::board
