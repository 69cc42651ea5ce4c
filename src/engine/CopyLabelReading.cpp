#include "engine/CopyLabelReading.h"

#include "data/BoundQuery.h"

#include <QSqlQuery>

namespace etiketpost::engine {

std::optional<CopyLabelRecord> copyLabelRecord(const data::StoredCopy& copy, const QString& customerNo) {
    const bool forNamedCustomer = !customerNo.isEmpty();
    if (!forNamedCustomer && !(copy.hasOrder && copy.hasOrderLine))
        return std::nullopt;
    CopyLabelRecord record;
    record.id = copy.id;
    record.materialenr = copy.materialenr;
    record.filial = copy.filial;
    record.afdeling = copy.afdeling;
    record.opstilling = copy.opstilling;
    record.delopstilling = copy.delopstilling;
    record.k50 = copy.k50;
    record.kundenr = forNamedCustomer ? customerNo : copy.orderCustomerNo;
    record.faust = forNamedCustomer ? copy.faust : copy.orderLineFaust;
    record.copyRows = forNamedCustomer ? 1 : copy.rows;
    return record;
}

CustomerLabelProfile readCustomerLabelProfile(const QSqlDatabase& db, const QString& kundenr) {
    QSqlQuery q =
        data::runBound(db,
                       QStringLiteral("SELECT bibnavn, ejerinfo_label, labeltype, rfid_bibnr, bornekode, "
                                      "lixlet FROM kunder WHERE kundenummer = ?"),
                       {kundenr});
    if (!q.next())
        return {};
    const auto text = [&q](int column) { return q.value(column).toString(); };
    return {text(0), text(1), text(2), text(3), text(4), text(5)};
}

} // namespace etiketpost::engine
