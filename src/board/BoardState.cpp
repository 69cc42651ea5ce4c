#include "board/BoardState.h"

#include <QMutexLocker>

namespace etiketpost::board {

void BoardState::databaseReadingStarted(const QDateTime& now) {
    const QMutexLocker lock(&mutex_);
    readingSince_ = now;
}

void BoardState::databaseAnswered(DatabaseView view) {
    auto answered = std::make_shared<const DatabaseView>(std::move(view));
    const QMutexLocker lock(&mutex_);
    database_ = std::move(answered);
    databaseError_.clear();
    readingSince_ = QDateTime();
}

void BoardState::databaseFailed(const QString& error) {
    const QMutexLocker lock(&mutex_);
    databaseError_ = error;
    readingSince_ = QDateTime();
}

void BoardState::printServersRead(QList<PrintServerView> servers) {
    const QMutexLocker lock(&mutex_);
    printServers_ = std::move(servers);
    printServersRead_ = true;
}

BoardSnapshot BoardState::snapshot(const QDateTime& now) const {
    const QMutexLocker lock(&mutex_);
    BoardSnapshot snapshot{database_, QString(), printServers_, printServersRead_};
    const qint64 waited = readingSince_.isValid() ? readingSince_.secsTo(now) : 0;
    if (!databaseError_.isEmpty())
        snapshot.databaseProblem = QStringLiteral("Ordredatabasen svarer ikke: %1").arg(databaseError_);
    else if (waited > stalledAfterSeconds_)
        snapshot.databaseProblem =
            QStringLiteral("Ordredatabasen har ikke svaret i %1 sekunder.").arg(waited);
    else if (!database_)
        snapshot.databaseProblem = QStringLiteral("Ordredatabasen er ikke læst endnu.");
    return snapshot;
}

} // namespace etiketpost::board
