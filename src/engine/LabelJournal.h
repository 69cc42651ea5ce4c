#pragma once

#include "engine/LabelInFlight.h"

#include <QLockFile>
#include <QString>
#include <vector>

namespace etiketpost::engine {

// The station's own file of labels in flight, so that a label whose job ends after the station stopped
// still counts its copy at the next start. Rewritten whole under a new name and renamed, so that it holds
// either the old or the new state, never half of one. One station per file: the journal holds a lock file
// beside it for as long as it lives, which the system lets go of when the station's process ends, however
// it ends.
class LabelJournal {
public:
    // Takes the file for this station. Raises a StationError naming the file when another station holds
    // it, or when its lock cannot be made.
    explicit LabelJournal(QString path);

    // What the file holds; nothing when there is no file. A file that cannot be read is put aside
    // (its name with ".broken" added) and raises a StationError that names both.
    std::vector<LabelInFlight> read() const;
    // How sure a change must be to be on the disk when write returns. A label about to be sent must be;
    // a change the next start would find out again (a job that ended, a tag written) need not wait for
    // the disk.
    enum class Sync { ToDisk, Lazily };

    // Replaces the file's content; raises a StationError naming the file when it cannot.
    void write(const std::vector<LabelInFlight>& labels, Sync sync) const;

    const QString& path() const { return path_; }

private:
    QString path_;
    QLockFile lock_; // path_ with ".lock" added
};

} // namespace etiketpost::engine
