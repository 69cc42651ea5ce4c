#include "board/BoardProblems.h"

namespace etiketpost::board {

namespace {

void printerProblems(const QList<PrintServerView>& servers, QList<BoardProblem>& problems) {
    for (const PrintServerView& server : servers) {
        if (!server.reachable)
            problems << BoardProblem{QStringLiteral("Printsystemet %1 svarer ikke").arg(server.server),
                                     server.error};
        for (const PrintQueueView& queue : server.queues)
            if (!queue.alerts.isEmpty())
                problems << BoardProblem{
                    QStringLiteral("%1: %2").arg(queue.name, queue.alerts.join(QStringLiteral(", "))),
                    queue.message.isEmpty() ? server.server
                                            : queue.message + QStringLiteral(" – ") + server.server};
    }
}

} // namespace

bool waitedTooLong(const WaitingGroup& group, const QDateTime& now, int waitingAlertMinutes) {
    return group.lastCounted.isValid() && group.lastCounted.secsTo(now) > waitingAlertMinutes * 60;
}

QList<BoardProblem> problemsOf(const BoardSnapshot& snapshot, int waitingAlertMinutes) {
    QList<BoardProblem> problems;
    if (!snapshot.databaseProblem.isEmpty())
        problems << BoardProblem{snapshot.databaseProblem, QString()};
    printerProblems(snapshot.printServers, problems);
    const DatabaseView* db = snapshot.database.get();
    if (!db)
        return problems;
    for (const SeriesView& series : db->series)
        if (series.low)
            problems << BoardProblem{QStringLiteral("Nummerserie %1 (%2) %3")
                                         .arg(QString::number(series.id),
                                              series.name.isEmpty() ? QStringLiteral("Fælles") : series.name,
                                              series.left == 0
                                                  ? QStringLiteral("er opbrugt")
                                                  : QStringLiteral("slipper op inden fem arbejdsdage")),
                                     QStringLiteral("%1 numre tilbage").arg(series.left)};
    qint64 waitedCopies = 0;
    int waitedLabels = 0;
    for (const WaitingGroup& group : db->waiting.groups)
        if (waitedTooLong(group, db->readAt, waitingAlertMinutes)) {
            waitedCopies += group.count;
            ++waitedLabels;
        }
    if (waitedCopies > 0)
        problems << BoardProblem{QStringLiteral("%1 eksemplarer har ventet over %2 minutter på etiket")
                                     .arg(waitedCopies)
                                     .arg(waitingAlertMinutes),
                                 QStringLiteral("på %1 VM labels").arg(waitedLabels)};
    return problems;
}

} // namespace etiketpost::board
