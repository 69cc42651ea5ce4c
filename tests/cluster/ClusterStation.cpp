#include "ClusterStation.h"

#include "data/StationError.h"
#include "station/StationConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

using namespace etiketpost;

namespace {

station::StationConfig configWith(const JournalFolder& journal) {
    station::StationConfig config;
    config.labelFollow = journal.follow();
    return config;
}

} // namespace

ClusterStation::ClusterStation(const data::OrderDatabaseSettings& settings)
    : dm(settings), spineJobs(dm, erp::ErpSettings{}, reports, printed, clock),
      session({dm, op, clock, reader, reports, printed, spineJobs}, configWith(journal), false) {
    session.open(false);
}

QStringList ClusterStation::scan(const QString& code) {
    const qsizetype before = op.messages.size();
    QString ended;
    try {
        session.dispatch().dispatchScan(code);
    } catch (const data::StationError& error) {
        ended = error.text();
    }
    QStringList boxes = op.messages.mid(before);
    if (!ended.isEmpty())
        boxes << ended;
    return boxes;
}

QStringList ClusterStation::idle(int milliseconds) {
    const qsizetype before = op.messages.size();
    QElapsedTimer idling;
    idling.start();
    while (!idling.hasExpired(milliseconds)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return op.messages.mid(before);
}
