#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>

namespace etiketpost::spine {

// How the save of an edited job went.
enum class SpineJobUpdate { Saved, ChangedElsewhere, DeletedElsewhere };

// Writes the changed columns of `changes` (its generated fields) into the job of plotryg that `readAs`
// holds as this station read it, but only while the job is stored exactly so: every column of
// `readAs` is compared, texts character for character. A job that another station changed or deleted
// meanwhile is left as it is, and the result says which. Throws DatabaseError.
SpineJobUpdate updateJobAsRead(const QSqlDatabase& db, const QSqlRecord& readAs, const QSqlRecord& changes);

} // namespace etiketpost::spine
