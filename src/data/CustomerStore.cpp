#include "data/CustomerStore.h"

#include "data/BoundQuery.h"

#include <QSqlQuery>

namespace etiketpost::data {

namespace {

const QStringList labelProfileNames{QStringLiteral("bibnavn"),   QStringLiteral("ejerinfo_label"),
                                    QStringLiteral("labeltype"), QStringLiteral("rfid_bibnr"),
                                    QStringLiteral("bornekode"), QStringLiteral("lixlet")};

} // namespace

CustomerLabelProfile CustomerStore::labelProfile(const QString& kundenr) const {
    return readOnce(scan_, &ScanReads::customers, kundenr, [&]() -> CustomerLabelProfile {
        QSqlQuery q = runBound(db_,
                               QStringLiteral("SELECT ") + labelProfileNames.join(QStringLiteral(", ")) +
                                   QStringLiteral(" FROM kunder WHERE kundenummer = ?"),
                               {kundenr});
        if (!q.next())
            return {};
        return labelProfileFrom(q, 0);
    });
}

std::optional<QString> CustomerStore::labelType(const QString& kundenr) const {
    const QVariant type = firstValue(
        db_, QStringLiteral("SELECT labeltype FROM kunder WHERE kundenummer = ? AND labeltype <> '' LIMIT 1"),
        {kundenr});
    // The condition on labeltype drops NULL as well as empty text, so no row means unknown or
    // none.
    if (!type.isValid())
        return std::nullopt;
    return type.toString();
}

// For alias k: "k.bibnavn, k.ejerinfo_label, ...".
QString CustomerStore::labelProfileColumns(const QString& alias) {
    return alias + u'.' + labelProfileNames.join(QStringLiteral(", ") + alias + u'.');
}

CustomerLabelProfile CustomerStore::labelProfileFrom(const QSqlQuery& row, int first) {
    const auto text = [&row, first](int column) { return row.value(first + column).toString(); };
    return {text(0), text(1), text(2), text(3), text(4), text(5)};
}

} // namespace etiketpost::data
