#include "station/WorkNoteCopyTable.h"

#include "data/StationError.h"
#include "station/OperatorTexts.h"

namespace etiketpost::station {

namespace {

data::NewCopy copyRow(const WorkNoteCopy& copy) {
    return {copy.workNote,
            copy.position,
            copy.erp.materialNo,
            copy.materialNumber,
            {copy.erp.collectionCode10, copy.erp.collectionCode20, copy.erp.collectionCode30,
             copy.erp.collectionCode40},
            copy.erp.faust,
            copy.erp.sellToCustomerNo,
            copy.branchText,
            copy.labelType};
}

} // namespace

std::optional<QString> WorkNoteCopyTable::labelType(const QString& customerNo) {
    return customers_.labelType(customerNo);
}

QList<data::EarlierCopy> WorkNoteCopyTable::earlierCopies(const QString& workNote) {
    return copies_.earlierCopies(workNote);
}

QString WorkNoteCopyTable::problem(const WorkNoteCopy& copy) {
    return copies_.problem(copyRow(copy));
}

QStringList WorkNoteCopyTable::replaceWorkNote(const QString& workNote, const QList<WorkNoteCopy>& copies) {
    QList<data::NewCopy> rows;
    for (const WorkNoteCopy& copy : copies)
        rows << copyRow(copy);
    try {
        return copies_.replaceOrderCopies(workNote, rows);
    } catch (const data::DatabaseError& error) {
        if (!error.isLockWaitTimeout())
            throw;
        throw data::StationError(texts::workNoteCopiesHeldElsewhere.arg(workNote));
    }
}

} // namespace etiketpost::station
