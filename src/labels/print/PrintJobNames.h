#pragma once

#include <QString>
#include <optional>

namespace etiketpost::labels {

// The jobs this station has sent in this run, by the name it gave each: a label is followed by its name
// from before its request goes, and the id the print system gave it is found here once it answered.
// Shared by the user-interface thread, which sends, and the follower's thread.
namespace printJobNames {

// A unique name for a new job of the title.
QString newName(const QString& title);
// The job's request is on its way; its id is not known yet.
void sending(const QString& name);
// The print system made the job with this id.
void made(const QString& name, int id);
// The request got no job (refused, or no answer came), or the job has ended: nothing more to know.
void forget(const QString& name);

// Where a job sent under that name stands in this run.
struct Known {
    bool inRequest = false;
    int id = 0;
};
// Nothing for a name this run has not sent, or whose request got no job: the print system itself must
// be asked for it.
std::optional<Known> find(const QString& name);

} // namespace printJobNames

} // namespace etiketpost::labels
