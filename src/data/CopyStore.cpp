#include "data/CopyStore.h"

#include "data/BoundQuery.h"
#include "data/CustomerStore.h"
#include "data/OperatorTexts.h"
#include "data/StationError.h"
#include "data/TitleStore.h"

namespace etiketpost::data {

namespace {

// The copy with its order and order line, as far as it has them: one read serves the numbering and
// the label.
const QString copiesWithOrder = QStringLiteral(
    "SELECT e.id, e.materialenr, e.vksbarcode, e.filial, e.afdeling, e.opstilling, e.delopstilling, e.k50, "
    "e.faust, o.ordrenr IS NOT NULL, o.kundenr, l.linie IS NOT NULL, l.faust");
const QString copiesWithOrderTables =
    QStringLiteral(" FROM eksemplar e LEFT JOIN biblioteksordre o ON o.ordrenr = e.ordrenr "
                   "LEFT JOIN biblioteksordrelinie l ON l.ordrenr = o.ordrenr AND l.linie = e.ordrelinie ");
// Where its title and customer's label settings begin in the row.
constexpr int copyTitleColumn = 13;

// "?, ?, ?" for a list of `count` values.
QString placeholders(qsizetype count) {
    QStringList marks;
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QStringLiteral(", "));
}

// The copy on the query's current row.
StoredCopy storedCopy(const QSqlQuery& q) {
    const auto text = [&q](int column) { return q.value(column).toString(); };
    return StoredCopy{text(0),
                      text(1),
                      text(2),
                      {text(3), text(4), text(5), text(6)},
                      text(7),
                      text(8),
                      q.value(9).toInt() == 1,
                      text(10),
                      q.value(11).toInt() == 1,
                      text(12)};
}

// Runs a write on the copy; a row that another station holds locked for the whole lock-wait time ends
// it in the station's own words, naming the copy. The server has undone the statement.
template <typename Write> auto whileCopyIsFree(const QString& copyId, Write write) {
    try {
        return write();
    } catch (const DatabaseError& error) {
        if (!error.isLockWaitTimeout())
            throw;
        throw StationError(texts::copyHeldElsewhere.arg(copyId));
    }
}

} // namespace

QString CopyStore::titleAndCustomerColumns() {
    return TitleStore::columns(QStringLiteral("t")) + QStringLiteral(", ") +
           CustomerStore::labelProfileColumns(QStringLiteral("k"));
}

QString CopyStore::titleAndCustomerJoins(const QString& faust, const QString& kundenr) {
    return QStringLiteral(" LEFT JOIN titler t ON t.faust = %1 LEFT JOIN kunder k ON k.kundenummer = %2 ")
        .arg(faust, kundenr);
}

void CopyStore::keepTitleAndCustomer(const QSqlQuery& row, int first, const QString& faust,
                                     const QString& kundenr) {
    keepForScan(scan_, &ScanReads::titlesByFaust, faust, TitleStore::rowFrom(row, first));
    keepForScan(scan_, &ScanReads::customers, kundenr,
                CustomerStore::labelProfileFrom(row, first + TitleStore::columnCount()));
}

std::optional<StoredCopy> CopyStore::copy(const QString& copyId) {
    static const QString statement =
        copiesWithOrder + QStringLiteral(", ") + titleAndCustomerColumns() + copiesWithOrderTables +
        titleAndCustomerJoins(QStringLiteral("l.faust"), QStringLiteral("o.kundenr")) +
        QStringLiteral("WHERE e.id = ?");
    QSqlQuery q = runBound(db_, statement, {copyId});
    if (!q.next())
        return std::nullopt;
    StoredCopy copy = storedCopy(q);
    // A copy without an order line has neither title nor customer of its own to keep.
    if (copy.hasOrderLine)
        keepTitleAndCustomer(q, copyTitleColumn, copy.orderLineFaust, copy.orderCustomerNo);
    while (q.next())
        ++copy.rows;
    return copy;
}

std::optional<OrderLineTitle> CopyStore::orderLineTitle(const QString& copyId) {
    QSqlQuery q = runBound(db_,
                           QStringLiteral("SELECT l.titel, l.forfatter, e.dk5 FROM eksemplar e "
                                          "JOIN biblioteksordrelinie l ON l.ordrenr = e.ordrenr "
                                          "AND l.linie = e.ordrelinie WHERE e.id = ?"),
                           {copyId});
    if (!q.next())
        return std::nullopt;
    return OrderLineTitle{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

QString CopyStore::materialNumber(const QString& copyId) {
    return firstValue(db_, QStringLiteral("SELECT materialenr FROM eksemplar WHERE id = ?"), {copyId})
        .toString();
}

bool CopyStore::claim(const QString& copyId, const QString& number, const QString& code,
                      const QString& readNumber, const QString& readCode) {
    return claimSeveral(code, {{copyId, number, readNumber, readCode}}) == 1;
}

int CopyStore::claimSeveral(const QString& code, const QList<CopyClaim>& claims) {
    if (claims.isEmpty())
        return 0;
    // Each copy gets its own number; each is stored only while it holds what was read (NULL read as an
    // empty text).
    QStringList numberCases;
    QStringList conditions;
    QVariantList numbers;
    QVariantList held;
    for (const CopyClaim& claim : claims) {
        numberCases << QStringLiteral("WHEN ? THEN ?");
        numbers << claim.copyId << claim.number;
        conditions << QStringLiteral(
            "(id = ? AND COALESCE(materialenr, '') = ? AND COALESCE(vksbarcode, '') = ?)");
        held << claim.copyId << claim.readNumber << claim.readCode;
    }
    const QString statement =
        QStringLiteral("UPDATE eksemplar SET materialenr = CASE id %1 END, vksbarcode = ? WHERE %2")
            .arg(numberCases.join(u' '), conditions.join(QStringLiteral(" OR ")));
    return whileCopyIsFree(claims.first().copyId, [&] {
        try {
            return runBound(db_, statement, numbers + QVariantList{code} + held).numRowsAffected();
        } catch (const DatabaseError& error) {
            // On a cluster: another node's station stored its claim of a copy first; none is stored.
            if (error.isConflict())
                return 0;
            throw;
        }
    });
}

void CopyStore::stampPrepared(const QStringList& copyIds) {
    if (copyIds.isEmpty())
        return;
    QVariantList ids;
    for (const QString& id : copyIds)
        ids << id;
    whileCopyIsFree(copyIds.first(), [&] {
        runBound(db_,
                 QStringLiteral("UPDATE eksemplar e JOIN biblioteksordre o ON o.ordrenr = e.ordrenr "
                                "SET e.klargjort = NOW() WHERE e.id IN (%1) AND e.klargjort IS NULL")
                     .arg(placeholders(ids.size())),
                 ids);
    });
}

} // namespace etiketpost::data
