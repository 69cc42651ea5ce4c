#include "engine/BackgroundStamps.h"

#include "engine/StampRetries.h"

namespace etiketpost::engine {

BackgroundStamps::BackgroundStamps(const data::OrderDatabaseSettings& settings,
                                   const data::SilentServers& silent, QObject* parent)
    : QObject(parent), retries_(new StampRetries(settings, silent)) {
    thread_.setObjectName(QStringLiteral("stamps"));
    retries_->moveToThread(&thread_);
    // Its connection is closed on the thread it was opened on.
    connect(&thread_, &QThread::finished, retries_, &QObject::deleteLater);
    connect(retries_, &StampRetries::stamped, this, &BackgroundStamps::stamped);
    thread_.start();
}

BackgroundStamps::~BackgroundStamps() {
    thread_.quit();
    thread_.wait();
}

void BackgroundStamps::stamp(const QStringList& copyIds) {
    QMetaObject::invokeMethod(
        retries_, [retries = retries_, copyIds] { retries->add(copyIds); }, Qt::QueuedConnection);
}

} // namespace etiketpost::engine
