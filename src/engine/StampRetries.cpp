#include "engine/StampRetries.h"

#include "data/CopyStore.h"
#include "data/StationError.h"

#include <utility>

namespace etiketpost::engine {

namespace {

// A stamp the database refused is tried again this often, as long as the station runs.
constexpr int stampRetryMs = 2000;

} // namespace

StampRetries::StampRetries(const data::OrderDatabaseSettings& settings, const data::SilentServers& silent)
    : connection_(settings, silent, QStringLiteral("stamps")), retry_(this) {
    retry_.setSingleShot(true);
    retry_.setInterval(stampRetryMs);
    connect(&retry_, &QTimer::timeout, this, &StampRetries::tryNow);
}

void StampRetries::add(const QStringList& copyIds) {
    for (const QString& id : copyIds)
        if (!held_.contains(id))
            held_ << id;
    if (!retry_.isActive())
        tryNow();
}

void StampRetries::tryNow() {
    if (held_.isEmpty())
        return;
    try {
        // All in one statement: stamped together, or none and all held for the next try.
        data::CopyStore(connection_.connection()).stampPrepared(held_);
    } catch (const data::StationError&) {
        // The database is away, or another session holds a copy's row: a lost connection is opened again
        // at the next try.
        retry_.start();
        return;
    }
    emit stamped(std::exchange(held_, {}));
}

} // namespace etiketpost::engine
