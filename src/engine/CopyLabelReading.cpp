/*
 * Chooses where the label's customer and faust come from: with a customer number, from the caller
 * and the copy itself, with no order needed; without one, from the order and the order line, both
 * of which must exist.
 */
#include "engine/CopyLabelReading.h"

namespace etiketpost::engine {

std::optional<CopyLabelRecord> copyLabelRecord(const data::StoredCopy& copy, const QString& customerNo) {
    const bool forNamedCustomer = !customerNo.isEmpty();
    if (!forNamedCustomer && !(copy.hasOrder && copy.hasOrderLine))
        return std::nullopt;
    CopyLabelRecord record;
    record.id = copy.id;
    record.materialenr = copy.materialenr;
    record.location = copy.location;
    record.k50 = copy.k50;
    record.kundenr = forNamedCustomer ? customerNo : copy.orderCustomerNo;
    record.faust = forNamedCustomer ? copy.faust : copy.orderLineFaust;
    record.copyRows = forNamedCustomer ? 1 : copy.rows;
    return record;
}

} // namespace etiketpost::engine
