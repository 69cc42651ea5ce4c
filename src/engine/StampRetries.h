#pragma once

#include "data/OrderDatabaseSettings.h"
#include "data/OwnConnection.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace etiketpost::engine {

// Stamps copies as prepared on a connection of its own, on the thread it lives on: every copy it holds in
// one statement, tried again every two seconds while the database refuses or does not answer, until the
// database has taken them. Tells each stamp the database took.
class StampRetries : public QObject {
    Q_OBJECT
public:
    // The silent servers must outlive it.
    StampRetries(const data::OrderDatabaseSettings& settings, const data::SilentServers& silent);

    // More copies to stamp: tried at once with those still held, unless a try is due soon anyway.
    void add(const QStringList& copyIds);

signals:
    // These copies are stamped, committed.
    void stamped(const QStringList& copyIds);

private:
    void tryNow();

    data::OwnConnection connection_;
    QStringList held_;
    QTimer retry_;
};

} // namespace etiketpost::engine
