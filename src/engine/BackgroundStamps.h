#pragma once

#include "data/OrderDatabaseSettings.h"
#include "data/SilentServers.h"

#include <QObject>
#include <QStringList>
#include <QThread>

namespace etiketpost::engine {

class StampRetries;

// Stamps beside the operator: the copies given are stamped on a thread and a database connection of
// their own (StampRetries), tried again until the database takes them, so that the window never waits on
// the database for them. Each stamp taken is told on the thread that made this object. Its end waits for
// a try under way to end; copies not yet stamped are simply not stamped.
class BackgroundStamps : public QObject {
    Q_OBJECT
public:
    // The silent servers the station's connections found are passed over first; they must outlive it.
    BackgroundStamps(const data::OrderDatabaseSettings& settings, const data::SilentServers& silent,
                     QObject* parent = nullptr);
    ~BackgroundStamps() override;

    void stamp(const QStringList& copyIds);

signals:
    // These copies are stamped, committed.
    void stamped(const QStringList& copyIds);

private:
    QThread thread_;
    StampRetries* retries_; // lives on thread_
};

} // namespace etiketpost::engine
