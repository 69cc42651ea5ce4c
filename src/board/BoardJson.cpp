#include "board/BoardJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace etiketpost::board {

namespace {

// Dates and times as the station writes them (14-12-2026 09:30).
QString dateTimeText(const QDateTime& time) {
    return time.isValid() ? time.toString(QStringLiteral("dd-MM-yyyy HH:mm")) : QString();
}

QString workingDaysText(const std::optional<double>& days) {
    return days ? QLocale(QLocale::Danish).toString(*days, 'f', 1) : QString();
}

QJsonObject productionJson(const ProductionView& production) {
    QJsonArray perHour;
    for (int hour = 0; hour < hoursPerDay; ++hour)
        perHour.append(
            QJsonObject{{QStringLiteral("hour"), hour},
                        {QStringLiteral("today"), production.todayPerHour[static_cast<size_t>(hour)]},
                        {QStringLiteral("weekAgo"), production.weekAgoPerHour[static_cast<size_t>(hour)]}});
    return {{QStringLiteral("day"), production.today.toString(QStringLiteral("dd-MM-yyyy"))},
            {QStringLiteral("today"), production.todayTotal},
            {QStringLiteral("thisWeek"), production.thisWeek},
            {QStringLiteral("lastWeek"), production.lastWeek},
            {QStringLiteral("perHour"), perHour}};
}

QJsonObject waitingJson(const WaitingView& waiting) {
    QJsonArray copies;
    for (const WaitingCopy& copy : waiting.copies)
        copies.append(QJsonObject{{QStringLiteral("materialNumber"), copy.materialNumber},
                                  {QStringLiteral("goodsFlowCode"), copy.goodsFlowCode},
                                  {QStringLiteral("order"), copy.orderNumber},
                                  {QStringLiteral("title"), copy.title},
                                  {QStringLiteral("lastCounted"), dateTimeText(copy.goodsFlowLastCounted)}});
    return {{QStringLiteral("count"), waiting.count}, {QStringLiteral("copies"), copies}};
}

QJsonArray seriesJson(const QList<SeriesView>& series) {
    QJsonArray rows;
    for (const SeriesView& s : series)
        rows.append(
            QJsonObject{{QStringLiteral("id"), s.id},
                        {QStringLiteral("name"), s.name.isEmpty() ? QStringLiteral("Fælles") : s.name},
                        {QStringLiteral("next"), s.next},
                        {QStringLiteral("end"), s.end},
                        {QStringLiteral("left"), s.left},
                        {QStringLiteral("workingDaysLeft"), workingDaysText(s.workingDaysLeft)},
                        {QStringLiteral("low"), s.low}});
    return rows;
}

QJsonObject spineJson(const SpineView& spine) {
    return {{QStringLiteral("waiting"), spine.waiting},
            {QStringLiteral("oldest"), dateTimeText(spine.oldest)},
            {QStringLiteral("plotFolder"), spine.plotFolder},
            {QStringLiteral("plotFolderNote"), spine.plotFolderNote},
            {QStringLiteral("newestPlotFile"), spine.newestPlotFile},
            {QStringLiteral("newestPlotFileTime"), dateTimeText(spine.newestPlotFileTime)}};
}

QJsonArray printersJson(const QList<PrintServerView>& servers) {
    QJsonArray rows;
    for (const PrintServerView& server : servers) {
        QJsonArray queues;
        for (const PrintQueueView& queue : server.queues)
            queues.append(QJsonObject{{QStringLiteral("name"), queue.name},
                                      {QStringLiteral("state"), queue.state},
                                      {QStringLiteral("reasons"), QJsonArray::fromStringList(queue.reasons)},
                                      {QStringLiteral("message"), queue.message},
                                      {QStringLiteral("jobsWaiting"), queue.jobsWaiting},
                                      {QStringLiteral("alerts"), QJsonArray::fromStringList(queue.alerts)}});
        rows.append(QJsonObject{{QStringLiteral("server"), server.server},
                                {QStringLiteral("reachable"), server.reachable},
                                {QStringLiteral("error"), server.error},
                                {QStringLiteral("queues"), queues}});
    }
    return rows;
}

} // namespace

QByteArray boardJson(const BoardSnapshot& snapshot) {
    QJsonObject page{{QStringLiteral("databaseProblem"), snapshot.databaseProblem},
                     {QStringLiteral("printersRead"), snapshot.printServersRead},
                     {QStringLiteral("printServers"), printersJson(snapshot.printServers)}};
    if (const DatabaseView* db = snapshot.database.get()) {
        page.insert(QStringLiteral("readAt"),
                    dateTimeText(db->readAt) + db->readAt.toString(QStringLiteral(":ss")));
        page.insert(QStringLiteral("answerMilliseconds"), qRound(db->answerSeconds * 1000));
        page.insert(QStringLiteral("production"), productionJson(db->production));
        page.insert(QStringLiteral("waiting"), waitingJson(db->waiting));
        page.insert(QStringLiteral("series"), seriesJson(db->series));
        page.insert(QStringLiteral("spine"), spineJson(db->spine));
    }
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

} // namespace etiketpost::board
