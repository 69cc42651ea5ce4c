#pragma once

#include "ErpRows.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// A copy row the work-note import creates: one copy of the ERP, without a library order.
struct WorkNoteCopy {
    QString workNote;
    int position = 0;       // the ERP row's place in the work note, from 1
    WorkNoteCopyRow erp;    // the copy as the ERP gave it
    QString materialNumber; // its bar code, or a number of the shared series
    QString branchText;
    QString labelType;
};

// The order-database statements of the work-note import, every value bound. Errors throw
// DatabaseError with the server's text.
class WorkNoteCopyTable {
public:
    explicit WorkNoteCopyTable(const QSqlDatabase& db) : db_(db) {}

    // Removes the copies of an earlier import of the work note, prepared or not.
    void removeWorkNote(const QString& workNote);
    // The customer's label type, or nothing when the customer is unknown or has none.
    std::optional<QString> labelType(const QString& customerNo);
    // Inserts the copy and returns the id the insert gave it.
    QString insert(const WorkNoteCopy& copy);

private:
    QSqlDatabase db_;
};
