#include "engine/MaterialNumberAssignment.h"

#include "data/BoundQuery.h"
#include "data/TextHelpers.h"

#include <QSqlQuery>

namespace etiketpost::engine {

namespace {

constexpr qint64 plentyOfNumbers = 1000;

// Stores the values only while the copy still holds what was read (NULL read as an empty text).
const QString claimStatement =
    QStringLiteral("UPDATE eksemplar SET materialenr = ?, vksbarcode = ? WHERE id = ? "
                   "AND COALESCE(materialenr, '') = ? AND COALESCE(vksbarcode, '') = ?");

} // namespace

MaterialNumberAssignment::MaterialNumberAssignment(data::TDM& dm, Operator& op, Station& station)
    : dm_(dm), operator_(op), station_(station) {}

MaterialNumberAssignment::Outcome MaterialNumberAssignment::AssignMaterialNumber(const QString& copyId,
                                                                                 const QString& scannedCode) {
    QSqlQuery copy =
        data::runBound(dm_.connection(),
                       QStringLiteral("SELECT e.materialenr, e.vksbarcode, o.kundenr FROM eksemplar e "
                                      "JOIN biblioteksordre o ON o.ordrenr = e.ordrenr WHERE e.id = ?"),
                       {copyId});
    if (!copy.next())
        return Outcome::NoOrderCopy;
    const QString storedNumber = copy.value(0).toString();
    const QString storedCode = copy.value(1).toString();
    const QString customerNo = copy.value(2).toString();
    copy.finish();

    const bool numbered = !data::TrimBlanks(storedNumber).isEmpty();
    if (numbered) {
        // Prepared before, or under this very goods-flow label and not finished: it keeps its number.
        if (scannedCode.isEmpty() || storedCode == scannedCode)
            return Outcome::AlreadyNumbered;
        if (!storedCode.isEmpty())
            return Outcome::ClaimedElsewhere;
    }

    QString number = storedNumber;
    if (!numbered) {
        const data::TakenNumber taken = dm_.TakeMaterialNumber(customerNo);
        if (!taken.taken()) {
            operator_.showMessage(taken.message());
            return Outcome::NoNumber;
        }
        number = taken.number;
    }
    const QString code = scannedCode.isEmpty() ? storedCode : scannedCode;
    const QSqlQuery claim =
        data::runBound(dm_.connection(), claimStatement, {number, code, copyId, storedNumber, storedCode});
    if (claim.numRowsAffected() != 1)
        return Outcome::ClaimedElsewhere;
    return numbered ? Outcome::AlreadyNumbered : Outcome::Assigned;
}

void MaterialNumberAssignment::StampPrepared(const QString& copyId) {
    data::runBound(dm_.connection(),
                   QStringLiteral("UPDATE eksemplar e JOIN biblioteksordre o ON o.ordrenr = e.ordrenr "
                                  "SET e.klargjort = NOW() WHERE e.id = ? AND e.klargjort IS NULL"),
                   {copyId});
}

void MaterialNumberAssignment::ShowRemainingNumbers() {
    const qint64 remaining = dm_.RemainingNumbers();
    station_.showRemainingNumbers(data::remainingNumbersText(remaining), remaining < plentyOfNumbers);
}

} // namespace etiketpost::engine
