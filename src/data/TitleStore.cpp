#include "data/TitleStore.h"

#include "data/BoundQuery.h"

namespace etiketpost::data {

namespace {

const QStringList rowColumns{QStringLiteral("faust"),        QStringLiteral("dk5"),
                             QStringLiteral("bornekode"),    QStringLiteral("forfatter"),
                             QStringLiteral("titel1"),       QStringLiteral("`245g`"),
                             QStringLiteral("del_af_serie"), QStringLiteral("bilag"),
                             QStringLiteral("lixlet"),       QStringLiteral("dbfuge")};

const QString rowShape =
    QStringLiteral("SELECT ") + rowColumns.join(QStringLiteral(", ")) + QStringLiteral(" FROM titler ");

std::optional<TitleRow> firstRow(QSqlQuery& q) {
    if (!q.next())
        return std::nullopt;
    return TitleStore::rowFrom(q, 0);
}

} // namespace

std::optional<TitleRow> TitleStore::findByFaust(const QString& faust) const {
    return readOnce(scan_, &ScanReads::titlesByFaust, faust, [&] {
        QSqlQuery q = runBound(db_, rowShape + QStringLiteral("WHERE faust = ?"), {faust});
        return firstRow(q);
    });
}

std::optional<TitleRow> TitleStore::findByIsbn(const QString& isbn) const {
    QSqlQuery q = runBound(db_, rowShape + QStringLiteral("WHERE isbn = ? ORDER BY faust"), {isbn});
    return firstRow(q);
}

QString TitleStore::fullRecord(const QString& faust) const {
    return firstValue(db_, QStringLiteral("SELECT alt FROM titler WHERE faust = ?"), {faust}).toString();
}

QString TitleStore::columns(const QString& alias) {
    return alias + u'.' + rowColumns.join(QStringLiteral(", ") + alias + u'.');
}

int TitleStore::columnCount() {
    return int(rowColumns.size());
}

std::optional<TitleRow> TitleStore::rowFrom(const QSqlQuery& row, int first) {
    // faust is the table's key: never NULL in a title that is there.
    if (row.isNull(first))
        return std::nullopt;
    const auto column = [&row, first](int index) { return row.value(first + index).toString(); };
    return TitleRow{column(0), column(1), column(2), column(3), column(4),
                    column(5), column(6), column(7), column(8), column(9)};
}

} // namespace etiketpost::data
