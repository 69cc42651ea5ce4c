#include "board/BoardState.h"

#include <QMutexLocker>

namespace etiketpost::board {

void BoardState::databaseReadingStarted(const QDateTime& now) {
    const QMutexLocker lock(&mutex_);
    ++generation_;
    readingSince_ = now;
}

void BoardState::databaseAnswered(DatabaseView view, const QDateTime& now) {
    auto answered = std::make_shared<const DatabaseView>(std::move(view));
    const QMutexLocker lock(&mutex_);
    database_ = std::move(answered);
    ++generation_;
    databaseAnsweredAt_ = now;
    databaseError_.clear();
    readingSince_ = QDateTime();
}

void BoardState::databaseFailed(const QString& error) {
    const QMutexLocker lock(&mutex_);
    ++generation_;
    databaseError_ = error;
    readingSince_ = QDateTime();
}

void BoardState::printServersRead(QList<PrintServerView> servers, const QDateTime& now) {
    const QMutexLocker lock(&mutex_);
    ++generation_;
    printServers_ = std::move(servers);
    printersAnsweredAt_ = now;
}

void BoardState::plotterFolderRead(PlotterFolderView folder, const QDateTime& now) {
    const QMutexLocker lock(&mutex_);
    ++generation_;
    plotterFolder_ = std::move(folder);
    plotterFolderAnsweredAt_ = now;
}

std::optional<QString> BoardState::plotterFolder() const {
    const QMutexLocker lock(&mutex_);
    if (!database_)
        return std::nullopt;
    return database_->spine.plotFolder;
}

quint64 BoardState::generation() const {
    const QMutexLocker lock(&mutex_);
    return generation_;
}

ReadingAge BoardState::ageOf(const QDateTime& answeredAt, const QDateTime& now) const {
    if (!answeredAt.isValid())
        return {};
    const qint64 seconds = std::max<qint64>(0, answeredAt.secsTo(now));
    return {answeredAt, seconds, seconds > staleAfterSeconds_};
}

BoardSnapshot BoardState::snapshot(const QDateTime& now) const {
    const QMutexLocker lock(&mutex_);
    BoardSnapshot snapshot;
    snapshot.now = now;
    snapshot.database = database_;
    snapshot.databaseAge = ageOf(databaseAnsweredAt_, now);
    snapshot.printServers = printServers_;
    snapshot.printServersRead = printersAnsweredAt_.isValid();
    snapshot.printersAge = ageOf(printersAnsweredAt_, now);
    snapshot.plotterFolder = plotterFolder_;
    snapshot.plotterFolderAge = ageOf(plotterFolderAnsweredAt_, now);
    const qint64 waited = readingSince_.isValid() ? readingSince_.secsTo(now) : 0;
    if (!databaseError_.isEmpty())
        snapshot.databaseProblem = QStringLiteral("Ordredatabasen svarer ikke: %1").arg(databaseError_);
    else if (waited > stalledAfterSeconds_)
        snapshot.databaseProblem =
            QStringLiteral("Ordredatabasen har ikke svaret i %1 sekunder.").arg(waited);
    else if (!database_)
        snapshot.databaseProblem = QStringLiteral("Ordredatabasen er ikke læst endnu.");
    if (!snapshot.databaseProblem.isEmpty())
        snapshot.databaseAge.stale = true;
    return snapshot;
}

} // namespace etiketpost::board
