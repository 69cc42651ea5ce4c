#include "data/CustomerStore.h"

#include "data/BoundQuery.h"
#include "data/ReadsOncePerScan.h"

#include <QSqlQuery>

namespace etiketpost::data {

CustomerLabelProfile CustomerStore::labelProfile(const QString& kundenr) const {
    return readOncePerScan(&ReadsOncePerScan::customers, kundenr, [&]() -> CustomerLabelProfile {
        QSqlQuery q = runBound(db_,
                               QStringLiteral("SELECT bibnavn, ejerinfo_label, labeltype, rfid_bibnr, bornekode, "
                                              "lixlet FROM kunder WHERE kundenummer = ?"),
                               {kundenr});
        if (!q.next())
            return {};
        const auto text = [&q](int column) { return q.value(column).toString(); };
        return {text(0), text(1), text(2), text(3), text(4), text(5)};
    });
}

std::optional<QString> CustomerStore::labelType(const QString& kundenr) const {
    const QVariant type = firstValue(
        db_, QStringLiteral("SELECT labeltype FROM kunder WHERE kundenummer = ? AND labeltype <> '' LIMIT 1"),
        {kundenr});
    if (!type.isValid())
        return std::nullopt;
    return type.toString();
}

} // namespace etiketpost::data
