#include "board/BoardProblems.h"

#include <QStringList>

namespace etiketpost::board {

namespace {

// A wall cannot give a long socket path the lines it takes: its last folder and name say enough.
QString shortServerName(const QString& server) {
    if (!server.startsWith(u'/'))
        return server;
    const QStringList parts = server.split(u'/', Qt::SkipEmptyParts);
    return parts.size() <= 2 ? server : QStringLiteral("…/") + parts.mid(parts.size() - 2).join(u'/');
}

void printerProblems(const QList<PrintServerView>& servers, QList<BoardProblem>& problems) {
    // A print server that does not answer stops every queue on it: it comes before single queues.
    for (const PrintServerView& server : servers)
        if (!server.reachable)
            problems << BoardProblem{QStringLiteral("Printsystemet %1 svarer ikke").arg(server.server),
                                     server.error};
    for (const PrintServerView& server : servers) {
        // A direct printer has no server to name.
        const QStringList where =
            server.server.isEmpty() ? QStringList{} : QStringList{shortServerName(server.server)};
        for (const PrintQueueView& queue : server.queues)
            if (!queue.alerts.isEmpty())
                problems << BoardProblem{
                    QStringLiteral("%1: %2").arg(queue.name, queue.alerts.join(QStringLiteral(", "))),
                    (queue.message.isEmpty() ? where : QStringList{queue.message} + where)
                        .join(QStringLiteral(" – "))};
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
