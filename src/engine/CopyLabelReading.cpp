#include "engine/CopyLabelReading.h"

#include "data/BoundQuery.h"

#include <QSqlQuery>

namespace etiketpost::engine {

namespace {

const QString copyWithOrder =
    QStringLiteral("SELECT e.id, e.materialenr, e.filial, e.afdeling, e.opstilling, e.delopstilling, e.k50, "
                   "o.kundenr, l.faust FROM eksemplar e "
                   "JOIN biblioteksordre o ON o.ordrenr = e.ordrenr "
                   "JOIN biblioteksordrelinie l ON l.ordrenr = o.ordrenr AND l.linie = e.ordrelinie "
                   "WHERE e.id = ?");
const QString copyAlone = QStringLiteral(
    "SELECT id, materialenr, filial, afdeling, opstilling, delopstilling, k50, '' AS kundenr, faust "
    "FROM eksemplar WHERE id = ?");

} // namespace

std::optional<CopyLabelRecord> readCopyLabelRecord(const QSqlDatabase& db, const QString& copyId,
                                                   const QString& customerNo) {
    const bool forNamedCustomer = !customerNo.isEmpty();
    QSqlQuery q = data::runBound(db, forNamedCustomer ? copyAlone : copyWithOrder, {copyId});
    if (!q.next())
        return std::nullopt;
    const auto text = [&q](int column) { return q.value(column).toString(); };
    CopyLabelRecord record;
    record.id = text(0);
    record.materialenr = text(1);
    record.filial = text(2);
    record.afdeling = text(3);
    record.opstilling = text(4);
    record.delopstilling = text(5);
    record.k50 = text(6);
    record.kundenr = forNamedCustomer ? customerNo : text(7);
    record.faust = text(8);
    while (q.next())
        ++record.copyRows;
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
