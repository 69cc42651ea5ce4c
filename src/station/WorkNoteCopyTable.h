#pragma once

#include "data/CopyStore.h"
#include "data/CustomerStore.h"
#include "erp/ErpRows.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace etiketpost::station {

// A copy row the work-note import creates: one copy of the ERP, without a library order.
struct WorkNoteCopy {
    QString workNote;
    int position = 0;         // the ERP row's place in the work note, from 1
    erp::WorkNoteCopyRow erp; // the copy as the ERP gave it
    QString materialNumber;   // its bar code, its earlier number, or a number of the shared series
    QString branchText;
    QString labelType;
};

// The order database as the work-note import sees it: the customers' label types, and the work note's
// copy rows in the copy store. Errors throw DatabaseError with the server's text.
class WorkNoteCopyTable {
public:
    explicit WorkNoteCopyTable(const QSqlDatabase& db) : customers_(db), copies_(db) {}

    // The customer's label type, or nothing when the customer is unknown or has none.
    std::optional<QString> labelType(const QString& customerNo);
    // The copies an earlier import of the work note left with a number, in the work note's order.
    QList<data::EarlierCopy> earlierCopies(const QString& workNote);
    // Why the copy row cannot be stored as it stands (a text a column cannot hold), or empty.
    QString problem(const WorkNoteCopy& copy);
    // Replaces the copies of an earlier import of the work note, prepared or not, with these, in one
    // transaction: on any error nothing has changed. A copy row another station holds locked for the
    // whole lock-wait time ends it with a StationError naming the work note. Returns the ids the
    // inserts gave, in order.
    QStringList replaceWorkNote(const QString& workNote, const QList<WorkNoteCopy>& copies);

private:
    data::CustomerStore customers_;
    data::CopyStore copies_;
};

} // namespace etiketpost::station
