#include "labels/print/PrintJobNames.h"

#include <QHash>
#include <QUuid>
#include <mutex>

namespace etiketpost::labels::printJobNames {

namespace {

std::mutex guard;

QHash<QString, Known>& jobs() {
    static QHash<QString, Known> byName;
    return byName;
}

} // namespace

QString newName(const QString& title) {
    // The title as before, for whoever reads the queue; the number after it makes the name the label's own.
    return title + u' ' + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void sending(const QString& name) {
    const std::lock_guard lock(guard);
    jobs().insert(name, {true, 0});
}

void made(const QString& name, int id) {
    const std::lock_guard lock(guard);
    jobs().insert(name, {false, id});
}

void forget(const QString& name) {
    const std::lock_guard lock(guard);
    jobs().remove(name);
}

std::optional<Known> find(const QString& name) {
    const std::lock_guard lock(guard);
    const auto found = jobs().constFind(name);
    if (found == jobs().constEnd())
        return std::nullopt;
    return *found;
}

} // namespace etiketpost::labels::printJobNames
