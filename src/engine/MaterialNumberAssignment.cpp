#include "engine/MaterialNumberAssignment.h"

#include "data/CopyStore.h"
#include "data/StationError.h"
#include "data/TextHelpers.h"

#include <QMap>
#include <utility>

namespace etiketpost::engine {

namespace {

constexpr qint64 plentyOfNumbers = 1000;

} // namespace

MaterialNumberAssignment::MaterialNumberAssignment(data::TDM& dm, Operator& op, Station& station)
    : dm_(dm), operator_(op), station_(station) {}

MaterialNumberAssignment::Outcome MaterialNumberAssignment::AssignMaterialNumber(const QString& copyId,
                                                                                 const QString& scannedCode) {
    std::optional<data::StoredCopy> copy = data::CopyStore(dm_.connection()).copy(copyId);
    ScanNumbering alone;
    return AssignMaterialNumber(copy, scannedCode, alone);
}

QString MaterialNumberAssignment::NumberCopy(const QString& copyId) {
    std::optional<data::StoredCopy> copy = data::CopyStore(dm_.connection()).copy(copyId);
    ScanNumbering alone;
    AssignMaterialNumber(copy, QString(), alone);
    return copy ? copy->materialenr : QString();
}

MaterialNumberAssignment::Outcome
MaterialNumberAssignment::AssignMaterialNumber(std::optional<data::StoredCopy>& copy,
                                               const QString& scannedCode, ScanNumbering& scan) {
    if (!copy || !copy->hasOrder)
        return Outcome::NoOrderCopy;
    const QString storedNumber = copy->materialenr;
    const QString storedCode = copy->vksbarcode;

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
        const auto failed = scan.failedSeries.constFind(copy->orderCustomerNo);
        const data::TakenNumber taken =
            failed != scan.failedSeries.constEnd() ? *failed : dm_.TakeMaterialNumber(copy->orderCustomerNo);
        if (taken.sharedLeft)
            scan.numbersLeft = taken.sharedLeft;
        if (!taken.taken()) {
            // The scan's other copies of the series meet the same failure without asking the series again,
            // and the operator reads it once.
            scan.failedSeries.insert(copy->orderCustomerNo, taken);
            if (!scan.told.contains(taken.message())) {
                scan.told.insert(taken.message());
                operator_.showMessage(taken.message());
            }
            return Outcome::NoNumber;
        }
        number = taken.number;
    }
    const QString code = scannedCode.isEmpty() ? storedCode : scannedCode;
    if (!claim(*copy, number, code)) {
        // Another station's number, as it now stands.
        copy->materialenr = data::CopyStore(dm_.connection()).materialNumber(copy->id);
        return Outcome::ClaimedElsewhere;
    }
    copy->materialenr = number;
    copy->vksbarcode = code;
    return numbered ? Outcome::AlreadyNumbered : Outcome::Assigned;
}

void MaterialNumberAssignment::NumberAhead(const QList<data::StoredCopy>& read, const QString& scannedCode,
                                           ScanNumbering& scan) {
    data::CopyStore store(dm_.connection());
    // The copies to number, by the series they take from.
    QMap<QString, QList<data::StoredCopy>> bySeries;
    for (const data::StoredCopy& copy : read)
        if (copy.hasOrder && data::TrimBlanks(copy.materialenr).isEmpty())
            bySeries[copy.orderCustomerNo] << copy;
    for (auto it = bySeries.cbegin(); it != bySeries.cend(); ++it) {
        const QList<data::StoredCopy>& copies = it.value();
        if (copies.size() < 2)
            continue; // one copy takes its number as it is prepared
        const data::TakenNumbers taken = dm_.TakeMaterialNumbers(it.key(), int(copies.size()));
        if (taken.sharedLeft)
            scan.numbersLeft = taken.sharedLeft;
        if (!taken.taken()) {
            // A series without room for them all gives them one at a time.
            if (taken.failure != data::TakenNumber::Failure::UsedUp)
                scan.failedSeries.insert(it.key(), taken.first());
            continue;
        }
        QList<data::CopyClaim> claims;
        for (qsizetype i = 0; i < copies.size(); ++i)
            claims << data::CopyClaim{copies[i].id, taken.numbers[i], copies[i].materialenr,
                                      copies[i].vksbarcode};
        int claimed = 0;
        try {
            claimed = store.claimSeveral(scannedCode, claims);
        } catch (const data::DatabaseError& error) {
            // Stored or not, each copy is read as it stands when it is prepared.
            if (!error.isConnectionLost())
                throw;
        }
        // All claimed: each stands as read, with its number and the code. Otherwise each is read again.
        if (claimed != claims.size())
            continue;
        for (qsizetype i = 0; i < copies.size(); ++i) {
            data::StoredCopy copy = copies[i];
            copy.materialenr = taken.numbers[i];
            copy.vksbarcode = scannedCode;
            scan.numberedAhead.insert(copy.id, copy);
        }
    }
}

bool MaterialNumberAssignment::claim(const data::StoredCopy& copy, const QString& number,
                                     const QString& code) {
    try {
        return data::CopyStore(dm_.connection())
            .claim(copy.id, number, code, copy.materialenr, copy.vksbarcode);
    } catch (const data::DatabaseError& error) {
        if (!error.isConnectionLost())
            throw;
    }
    // The claim got no answer, so it may or may not be stored: the copy as the next server holds it
    // decides, never a guess.
    data::CopyStore store(dm_.connection());
    const std::optional<data::StoredCopy> now = store.copy(copy.id);
    if (now && now->materialenr == number && now->vksbarcode == code)
        return true;
    return store.claim(copy.id, number, code, copy.materialenr, copy.vksbarcode);
}

void MaterialNumberAssignment::StampPrepared(const QStringList& copyIds) {
    data::CopyStore(dm_.connection()).stampPrepared(copyIds);
}

void MaterialNumberAssignment::ShowRemainingNumbers(const ScanNumbering& scan) {
    const qint64 remaining = scan.numbersLeft ? *scan.numbersLeft : dm_.RemainingNumbers();
    station_.showRemainingNumbers(data::remainingNumbersText(remaining), remaining < plentyOfNumbers);
}

} // namespace etiketpost::engine
