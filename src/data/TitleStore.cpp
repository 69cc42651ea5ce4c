#include "data/TitleStore.h"

#include "data/BoundQuery.h"
#include "data/ReadsOncePerScan.h"

namespace etiketpost::data {

namespace {

const QString rowColumns = QStringLiteral("SELECT faust, dk5, bornekode, forfatter, titel1, `245g`, "
                                          "del_af_serie, bilag, lixlet, dbfuge FROM titler ");

std::optional<TitleRow> firstRow(QSqlQuery& q) {
    if (!q.next())
        return std::nullopt;
    const auto column = [&q](int index) { return q.value(index).toString(); };
    return TitleRow{column(0), column(1), column(2), column(3), column(4),
                    column(5), column(6), column(7), column(8), column(9)};
}

} // namespace

std::optional<TitleRow> TitleStore::findByFaust(const QString& faust) const {
    return readOncePerScan(&ReadsOncePerScan::titlesByFaust, faust, [&] {
        QSqlQuery q = runBound(db_, rowColumns + QStringLiteral("WHERE faust = ?"), {faust});
        return firstRow(q);
    });
}

std::optional<TitleRow> TitleStore::findByIsbn(const QString& isbn) const {
    QSqlQuery q = runBound(db_, rowColumns + QStringLiteral("WHERE isbn = ? ORDER BY faust"), {isbn});
    return firstRow(q);
}

QString TitleStore::fullRecord(const QString& faust) const {
    return firstValue(db_, QStringLiteral("SELECT alt FROM titler WHERE faust = ?"), {faust}).toString();
}

} // namespace etiketpost::data
