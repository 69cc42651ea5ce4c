#pragma once

#include "engine/LabelInFlight.h"

#include <QString>
#include <vector>

namespace etiketpost::engine {

// The station's own file of labels in flight, so that a label whose job ends after the station stopped
// still counts its copy at the next start. Rewritten whole and synced to disk at every change, so that
// it holds either the old or the new state, never half of one.
class LabelJournal {
public:
    explicit LabelJournal(QString path) : path_(std::move(path)) {}

    // What the file holds; nothing when there is no file. A file that cannot be read is put aside
    // (its name with ".broken" added) and raises a StationError that names both.
    std::vector<LabelInFlight> read() const;
    // Replaces the file's content; raises a StationError naming the file when it cannot.
    void write(const std::vector<LabelInFlight>& labels) const;

    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace etiketpost::engine
