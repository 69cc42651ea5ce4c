#pragma once

#include "data/TextColumnLimits.h"
#include "erp/ErpRows.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace etiketpost::app {

// A copy row the work-note import creates: one copy of the ERP, without a library order.
struct WorkNoteCopy {
    QString workNote;
    int position = 0;         // the ERP row's place in the work note, from 1
    erp::WorkNoteCopyRow erp; // the copy as the ERP gave it
    QString materialNumber;   // its bar code, its earlier number, or a number of the shared series
    QString branchText;
    QString labelType;
};

// The order-database statements of the work-note import, every value bound. Errors throw
// DatabaseError with the server's text.
class WorkNoteCopyTable {
public:
    explicit WorkNoteCopyTable(const QSqlDatabase& db) : db_(db) {}

    // The customer's label type, or nothing when the customer is unknown or has none.
    std::optional<QString> labelType(const QString& customerNo);
    // The material numbers the work note's copies got at an earlier import, by the ERP's copy number
    // ("Material No_", stored as copynr): a copy keeps its number, and so its printed label, when the
    // work note is imported again.
    QHash<QString, QString> earlierNumbers(const QString& workNote);
    // Why the copy row cannot be stored as it stands (a text a column cannot hold), or empty.
    QString problem(const WorkNoteCopy& copy);
    // Replaces the copies of an earlier import of the work note, prepared or not, with these, in one
    // transaction: on any error nothing has changed. Returns the ids the inserts gave, in order.
    QStringList replaceWorkNote(const QString& workNote, const QList<WorkNoteCopy>& copies);

private:
    QString insert(const WorkNoteCopy& copy);

    QSqlDatabase db_;
    std::optional<data::TextColumnLimits> limits_; // read at the first check
};

} // namespace etiketpost::app
